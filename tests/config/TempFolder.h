/*
 * Gives a test its own directory for the lifetime of one object: the constructor creates it empty,
 * the byte helpers read and write whole files inside it, and the destructor deletes it. Copying is
 * disabled because two owners of one path would each delete it.
 */
#pragma once
// A fresh folder under the system's temporary directory, removed with
// everything in it when the test ends.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        // The process id separates test programs running at once and the counter separates folders
        // within one process.
        path_ = std::filesystem::temp_directory_path() /
                ("pivolta-config-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The error_code overload reports a failed removal instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

    void writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::vector<uint8_t> readBytes(const std::string& name) const { return readBytesAt(path_ / name); }
    static std::vector<uint8_t> readBytesAt(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};
