// bench_report: the figures of `make bench-report` that need a program of
// their own (blitters and JPEG decoding). Its driver, bench/report.py, runs it
// twice for each figure: plainly for CPU time, and under callgrind for the
// instruction count, which does not depend on what else the machine runs.
//
//   bench_report blit-time            name <TAB> CPU ns per pass (best round)
//   bench_report blit-count           one pass each, a callgrind dump per pass
//   bench_report jpeg-time DATA       name <TAB> CPU ns per decode (best round)
//   bench_report jpeg-count DATA      one decode each, a callgrind dump each
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>

#include "BlitPasses.h"
#include "JpegPasses.h"

namespace {

double cpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

// The best of several rounds: on a shared machine the others' work only ever
// adds time, so the smallest round is the closest to the code's own cost.
double bestNanoseconds(const std::function<void()>& run, int repeats) {
    run();  // warm caches and lazy set-up
    double best = 1e300;
    for (int round = 0; round < 7; ++round) {
        const double start = cpuNanoseconds();
        for (int i = 0; i < repeats; ++i) run();
        best = std::min(best, (cpuNanoseconds() - start) / repeats);
    }
    return best;
}

// One run between client requests, so each dump holds exactly that run.
void countOnce(const std::string& name, const std::function<void()>& run) {
    run();  // outside the count: first-touch page faults and lazy set-up
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    run();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

int blits(bool count) {
    for (const report::Pass& pass : report::blitPasses()) {
        if (count) {
            countOnce(pass.name, pass.run);
        } else {
            std::printf("%s\t%ld\t%.0f\n", pass.name.c_str(), pass.pixels, bestNanoseconds(pass.run, 10));
        }
    }
    return 0;
}

int photos(bool count, const char* folder) {
    const auto all = report::shippedPhotos(folder);
    if (all.empty()) {
        std::fprintf(stderr, "bench_report: no photos in %s\n", folder);
        return 1;
    }
    for (const report::Photo& photo : all) {
        if (!report::decodeOurs(photo) || !report::decodeLibjpeg(photo)) {
            std::fprintf(stderr, "bench_report: %s does not decode\n", photo.name.c_str());
            return 1;
        }
        const auto ours = [&photo] { report::decodeOurs(photo); };
        const auto theirs = [&photo] { report::decodeLibjpeg(photo); };
        if (count) {
            countOnce("pivolta " + photo.name, ours);
            countOnce("libjpeg " + photo.name, theirs);
        } else {
            std::printf("pivolta %s\t1\t%.0f\n", photo.name.c_str(), bestNanoseconds(ours, 20));
            std::printf("libjpeg %s\t1\t%.0f\n", photo.name.c_str(), bestNanoseconds(theirs, 20));
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "blit-time" || mode == "blit-count") return blits(mode == "blit-count");
    if ((mode == "jpeg-time" || mode == "jpeg-count") && argc > 2) return photos(mode == "jpeg-count", argv[2]);
    std::fprintf(stderr, "usage: bench_report blit-time|blit-count|jpeg-time DATA|jpeg-count DATA\n");
    return 2;
}
