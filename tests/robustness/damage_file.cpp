// damage_file: the damage the robustness tests do to the game's files, the
// same bytes for the same seed so a failing trial can be replayed by hand.
//
//   damage_file cut SEED IN OUT     IN cut short at a random length
//   damage_file random SEED IN OUT  IN's length of random bytes
//   damage_file flip SEED IN OUT    IN with one to four bytes changed
//   damage_file empty SEED IN OUT   an empty file
//   damage_file scores DIR          both high-score tables with a few names,
//                                   so the score files have something to lose
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "screens/HighScoreTable.h"

namespace {

bool readAll(const char* path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool writeAll(const char* path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

bool damage(const std::string& kind, unsigned seed, std::vector<unsigned char>& bytes) {
    std::mt19937 engine(seed);
    auto below = [&](size_t n) { return n == 0 ? size_t(0) : size_t(engine() % n); };
    if (kind == "cut") bytes.resize(below(bytes.size()));
    else if (kind == "random") for (auto& b : bytes) b = static_cast<unsigned char>(engine());
    else if (kind == "empty") bytes.clear();
    else if (kind == "flip") {
        for (int n = 1 + int(below(4)); n > 0 && !bytes.empty(); --n)
            bytes[below(bytes.size())] ^= static_cast<unsigned char>(1 + below(255));
    } else return false;
    return true;
}

int writeScores(const char* folder) {
    for (int mode = 0; mode < 2; ++mode) {
        HighScoreTable table;
        table.reset();
        table.insert(9000 + mode, "Ada");
        table.insert(700, "Grace Hopper");
        table.insert(50, "A name as long as a name may be");
        table.clearMark();
        if (!table.save(folder, mode)) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "scores") return writeScores(argv[2]);
    std::vector<unsigned char> bytes;
    if (argc != 5 || !readAll(argv[3], bytes) || !damage(argv[1], unsigned(std::stoul(argv[2])), bytes)) {
        std::fprintf(stderr, "usage: damage_file cut|random|flip|empty SEED IN OUT | damage_file scores DIR\n");
        return 2;
    }
    return writeAll(argv[4], bytes) ? 0 : 1;
}
