/*
 * Carries a save folder through a script as text. Recording lists the plain files, reads them and
 * writes their bytes as hexadecimal; replay takes the parsed commands and writes the files back.
 * Restoring goes over the files twice, first to check that none would be overwritten and then to
 * write, so a conflict is found before anything changes.
 */
#include "app/SaveSnapshot.h"

#include <algorithm>
#include <ostream>
#include <system_error>

#include "config/AtomicFile.h"
#include "config/FileBytes.h"

namespace fs = std::filesystem;

namespace {

// The game's save files are a few kilobytes; anything far larger is no save
// file of its, and would only bloat the recording.
constexpr std::uintmax_t largestFile = 1u << 20;

// The high four bits come first: 0x4F gives 4f, which decodeHex in the script parser reads as 4 *
// 16 + 15 = 79.
void writeHex(std::ostream& out, const std::vector<uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    for (uint8_t byte : bytes) out << digits[byte >> 4] << digits[byte & 15];
}

std::vector<fs::path> plainFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statError;
        // statError is read last because file_size sets it too. A file of exactly 1048576 bytes is
        // still taken.
        if (!it->is_regular_file(statError) || it->file_size(statError) > largestFile || statError) continue;
        if (isPlainFileName(it->path().filename().string())) files.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes equal folders give equal recordings.
    std::sort(files.begin(), files.end());
    return files;
}

// A file that would not be overwritten: missing, or holding these very bytes.
bool freeFor(const fs::path& path, const std::string& data) {
    std::error_code error;
    // When the check itself fails, the file counts as taken.
    if (!fs::exists(path, error)) return !error;
    std::vector<uint8_t> bytes;
    return readFileBytes(path, bytes) && std::equal(bytes.begin(), bytes.end(), data.begin(), data.end(),
                               [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); });
}

}  // namespace

void writeSaveSnapshot(const fs::path& folder, std::ostream& out) {
    if (folder.empty()) return;
    for (const fs::path& file : plainFiles(folder)) {
        std::vector<uint8_t> bytes;
        if (!readFileBytes(file, bytes)) continue;
        out << "savefile " << file.filename().string();
        // An empty file is a line with the name alone, which parses back to no bytes.
        if (!bytes.empty()) {
            out << ' ';
            writeHex(out, bytes);
        }
        out << '\n';
    }
}

bool restoreSaveSnapshot(const std::vector<ScriptCommand>& commands, const fs::path& folder, std::string& error) {
    std::vector<const ScriptCommand*> files;
    for (const ScriptCommand& command : commands) {
        if (command.op == ScriptOp::SaveFile) files.push_back(&command);
    }
    if (files.empty()) return true;
    if (folder.empty()) {
        error = "there is no save folder to put the recorded save files in";
        return false;
    }
    for (const ScriptCommand* file : files) {
        if (freeFor(folder / file->text, file->data)) continue;
        error = (folder / file->text).string() + " already holds other bytes; replay into an empty folder (--save-dir)";
        return false;
    }
    std::error_code made;
    // The result is not looked at; only a failed write below stops the restore.
    fs::create_directories(folder, made);
    for (const ScriptCommand* file : files) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(file->data.data());
        if (writeFileAtomically(folder / file->text, {bytes, file->data.size()})) continue;
        error = "cannot write " + (folder / file->text).string();
        return false;
    }
    return true;
}
