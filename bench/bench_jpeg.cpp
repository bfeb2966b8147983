// The game's JPEG decoder against libjpeg-turbo on a photo-sized picture
// (168 x 257, 4:2:0), both with the same output: the accurate integer IDCT,
// chroma replicated, 4-byte RGBX pixels. libjpeg-turbo is measured with its
// SIMD code and, in a second run of this program, with JSIMD_FORCENONE=1
// (it reads the variable once, at its first use, so that needs a fresh process).
#include "res/ByteSource.h"
#include "res/JpegDecoder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

// POSIX leaves the declaration of environ to the program. runNoSimdPass walks this null-terminated
// list.
extern char** environ;

namespace {

// Neither side is a multiple of 16, the block size 4:2:0 coding works in: 168 / 16 = 10.5 and 257
// / 16 leaves one row. The picture takes 11 x 17 blocks, with partly used ones at the right and
// bottom edges.
constexpr int Width = 168;
constexpr int Height = 257;

// A photo-like picture: smooth colour fields, a few edges and fine texture.
std::vector<uint8_t> paintPicture() {
    std::vector<uint8_t> rgb(size_t(Width) * Height * 3);
    uint32_t noise = 12345;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            // Unsigned arithmetic wraps modulo 2^32, so the fixed start value gives the same
            // picture in each run.
            noise = noise * 1103515245u + 12345u;
            const double u = double(x) / Width, v = double(y) / Height;
            // Four bits give 0 to 15, shifted to -7.5 to 7.5. The three channels get the same
            // offset, so the texture changes brightness more than hue.
            const double texture = double((noise >> 16) & 15) - 7.5;
            const double ridge = v > 0.55 + 0.1 * std::sin(u * 9) ? 1.0 : 0.0;
            const double r = 200 - 120 * v + 30 * std::sin(u * 7 + v * 3) - 90 * ridge + texture;
            const double g = 140 + 60 * std::sin(v * 5) + 40 * ridge + texture;
            const double b = 230 - 80 * u - 120 * ridge + 20 * std::cos(u * 13) + texture;
            uint8_t* p = &rgb[(size_t(y) * Width + size_t(x)) * 3];
            // The sums can leave the byte range: near the bottom, red can drop to about 200 - 120
            // - 30 - 90 - 7.5 = -47.5. Converting such a double straight to uint8_t would be
            // undefined, hence the clamp first.
            p[0] = uint8_t(std::clamp(r, 0.0, 255.0));
            p[1] = uint8_t(std::clamp(g, 0.0, 255.0));
            p[2] = uint8_t(std::clamp(b, 0.0, 255.0));
        }
    return rgb;
}

std::vector<uint8_t> encodePhoto() {
    const auto rgb = paintPicture();
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the memory itself and enlarges it as
    // needed. The caller owns the result and has to free it.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = Width;
    info.image_height = Height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // This reads in_color_space, so that must be set before, and it resets the sampling factors,
    // so those must be set after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    // Luma at 2 x 2 against the default 1 x 1 of both chroma components gives 4:2:0.
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // JSAMPROW is not const, but the compressor only reads the row. jpeg_write_scanlines
        // advances next_scanline, which moves the loop on.
        JSAMPROW row = const_cast<JSAMPROW>(&rgb[size_t(info.next_scanline) * Width * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // buffer and size are final only after jpeg_finish_compress, so the copy comes after it and
    // before the free.
    std::vector<uint8_t> jpeg(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return jpeg;
}

// Encodes on the first call only. Both benchmarks call this before their timed loops, so encoding
// is not measured and both decode the same bytes.
const std::vector<uint8_t>& photo() {
    static const std::vector<uint8_t> jpeg = encodePhoto();
    return jpeg;
}

void BM_PivoltaDecoder(benchmark::State& state) {
    const auto& jpeg = photo();
    JpegDecoder decoder;
    // One row of 168 * 4 = 672 bytes, overwritten by each line. The copy in the loop relies on
    // decodeLine reporting no more bytes than that.
    std::vector<uint8_t> out(size_t(Width) * 4);
    for (auto _ : state) {
        // A new source per iteration starts at the first byte again, while the decoder object is
        // reused.
        MemorySource source(jpeg.data(), int64_t(jpeg.size()));
        if (decoder.begin(&source) != 0) state.SkipWithError("begin failed");
        const uint8_t* line = nullptr;
        int bytes = 0;
        while (decoder.decodeLine(line, bytes) == 0) std::memcpy(out.data(), line, size_t(bytes));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PivoltaDecoder)->Unit(benchmark::kMicrosecond);

void BM_LibjpegTurbo(benchmark::State& state) {
    const auto& jpeg = photo();
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    // Created once and reused: jpeg_finish_decompress leaves the object ready for another picture,
    // so its setup is not timed.
    jpeg_create_decompress(&info);
    std::vector<uint8_t> out(size_t(Width) * 4);
    JSAMPROW row = out.data();
    for (auto _ : state) {
        jpeg_mem_src(&info, jpeg.data(), jpeg.size());
        jpeg_read_header(&info, TRUE);
        // jpeg_read_header fills in the default decoding parameters and jpeg_start_decompress acts
        // on them, so these three settings have to stand between the two calls.
        info.dct_method = JDCT_ISLOW;
        info.do_fancy_upsampling = FALSE;
        info.out_color_space = JCS_EXT_RGBX;
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, &row, 1);
        jpeg_finish_decompress(&info);
        benchmark::DoNotOptimize(out.data());
    }
    jpeg_destroy_decompress(&info);
}
BENCHMARK(BM_LibjpegTurbo)->Unit(benchmark::kMicrosecond);

// Keeps the console output and remembers each benchmark's CPU time per iteration
// (CPU time, not wall time: the ratio must not depend on what else the machine runs).
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // Aggregates such as mean and median are skipped, as are failed runs. With repetitions the
    // last one overwrites the earlier ones. Both benchmarks report in microseconds, so their times
    // can be divided directly.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

// Starts this program again with SIMD switched off and waits for it. Returns the child's exit
// code, or 1 if it could not be started or was ended by a signal. An inherited JSIMD_FORCENONE
// entry is dropped first, so the name occurs once.
int runNoSimdPass(const char* self, int argc, char** argv) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "JSIMD_FORCENONE=", 16) != 0) environment.emplace_back(*e);
    environment.emplace_back("JSIMD_FORCENONE=1");
    std::vector<char*> envp;
    // The pointers are taken only once environment is complete: a later emplace_back could move
    // the strings and leave them dangling.
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> args(argv, argv + argc);
    args.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, args.data(), envp.data()) != 0) return 1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const char* forced = std::getenv("JSIMD_FORCENONE");
    const bool noSimd = forced && std::strcmp(forced, "1") == 0;
    // Initialize removes the flags it recognises from argv, so the pointers are saved first.
    // Otherwise the second pass would lose options such as --benchmark_filter.
    std::vector<char*> originalArgs(argv, argv + argc);
    benchmark::Initialize(&argc, argv);
    std::printf("libjpeg-turbo %s\n", noSimd ? "without SIMD (JSIMD_FORCENONE=1)" : "with SIMD");
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A benchmark left out by a filter or by an error has no entry; operator[] then yields 0 and
    // the ratio is not printed.
    const double ours = reporter.times["BM_PivoltaDecoder"], theirs = reporter.times["BM_LibjpegTurbo"];
    if (ours > 0 && theirs > 0)
        std::printf("ratio pivolta / libjpeg-turbo %s: %.2f\n", noSimd ? "(no SIMD)" : "(SIMD)", ours / theirs);
    benchmark::Shutdown();
    // The child writes to the same stdout. Without the flush, text still buffered here could
    // appear after the child's output when stdout is a pipe or a file.
    std::fflush(stdout);
    // The child sees JSIMD_FORCENONE=1 and stops here, which keeps it from starting yet another
    // process.
    if (noSimd) return 0;
    return runNoSimdPass("/proc/self/exe", int(originalArgs.size()), originalArgs.data());
}
