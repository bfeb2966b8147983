#pragma once
// The blitter passes of the report: each draws one whole 800 x 600 picture
// whose mask values are spread evenly over 0..255, so no pass can profit
// from long runs of clear or opaque pixels. The same passes serve the timing
// (CPU time, best of several rounds) and the instruction count (one pass
// between callgrind client requests).
#include <functional>
#include <string>
#include <vector>

namespace report {

struct Pass {
    std::string name;
    long pixels = 0;
    std::function<void()> run;
};

// Built once; the passes share the pictures and targets they need.
std::vector<Pass> blitPasses();

}  // namespace report
