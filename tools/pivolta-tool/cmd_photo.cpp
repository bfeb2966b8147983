// photo-pack IN.jpg OUT.dat / photo-unpack IN.dat OUT.jpg: scramble a JPEG
// into the game's photo file form and back. Packing checks that the game can
// show the picture (a colour JPEG 168 pixels wide, no taller than the panel).
#include "ToolCommand.h"
#include "res/ByteSource.h"
#include "res/JpegDecoder.h"
#include "res/PhotoKey.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The width must match exactly while the height is an upper limit: 168x100 and 168x257 pass,
// 168x258 does not.
constexpr int PhotoWidth = 168;
constexpr int PhotoHeight = 257;

bool readFile(const char* path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFile(const char* path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Flushing before the test brings out write errors that would otherwise stay hidden in the
    // buffer until the destructor, which cannot report them.
    return bool(out.flush());
}

// Empty when the game can show the JPEG, else why not.
std::string photoProblem(const std::vector<uint8_t>& jpeg) {
    MemorySource source(jpeg.data(), int64_t(jpeg.size()));
    JpegDecoder decoder;
    // The checks run from cheap to costly: size and components are known once begin succeeds, so a
    // wrong format is refused before any line is decoded.
    if (decoder.begin(&source) != 0) return "not a JPEG the game can decode (error " + std::to_string(decoder.error()) + ")";
    if (decoder.components() != 3) return "a grey JPEG; photos must be in colour";
    if (decoder.width() != PhotoWidth)
        return "the picture is " + std::to_string(decoder.width()) + " pixels wide; photos must be exactly " +
               std::to_string(PhotoWidth);
    if (decoder.height() > PhotoHeight)
        return "the picture is " + std::to_string(decoder.height()) + " pixels tall; photos show at most " +
               std::to_string(PhotoHeight);
    const uint8_t* line = nullptr;
    int bytes = 0;
    int status;
    // Decodes every line and discards the pixels, because a file can have a sound header and
    // damaged data further on. The loop ends on an error or at the end of the picture.
    while ((status = decoder.decodeLine(line, bytes)) == 0) {}
    if (status < 0) return "the JPEG data is damaged (error " + std::to_string(decoder.error()) + ")";
    return {};
}

// Shared body of both commands; `pack` selects the texts, the check and the direction.
int convert(int argc, char** argv, bool pack) {
    const char* name = pack ? "photo-pack" : "photo-unpack";
    if (argc != 3) {
        std::fprintf(stderr, "usage: pivolta-tool %s %s\n", name, pack ? "IN.jpg OUT.dat" : "IN.dat OUT.jpg");
        return 2;
    }
    std::vector<uint8_t> input;
    if (!readFile(argv[1], input)) {
        std::fprintf(stderr, "%s: cannot read '%s'\n", name, argv[1]);
        return 1;
    }
    // Both directions keep the length, so output byte count equals input byte count.
    std::vector<uint8_t> output(input.size());
    if (pack) {
        // Only packing checks the picture. Unpacking converts whatever it is given, so a file that
        // is no photo still yields an output file.
        const std::string problem = photoProblem(input);
        if (!problem.empty()) {
            std::fprintf(stderr, "%s: '%s' rejected: %s\n", name, argv[1], problem.c_str());
            return 1;
        }
        scramblePhoto(input.data(), output.data(), input.size());
    } else {
        unscramblePhoto(input.data(), output.data(), input.size());
    }
    // Reached only after the checks and the conversion, so a rejected picture leaves an existing
    // output file as it was.
    if (!writeFile(argv[2], output)) {
        std::fprintf(stderr, "%s: cannot write '%s'\n", name, argv[2]);
        return 1;
    }
    return 0;
}

// The command table holds plain function pointers taking argc and argv, so each direction needs
// its own wrapper to supply `pack`.
int runPhotoPack(int argc, char** argv) { return convert(argc, argv, true); }
int runPhotoUnpack(int argc, char** argv) { return convert(argc, argv, false); }

// The constructor adds the entry to the table during static initialisation, so the object has to
// exist although nothing refers to it by name.
const tool::ToolCommandRegistration packRegistration{{"photo-pack", "IN.jpg OUT.dat", &runPhotoPack}};
const tool::ToolCommandRegistration unpackRegistration{{"photo-unpack", "IN.dat OUT.jpg", &runPhotoUnpack}};

}  // namespace
