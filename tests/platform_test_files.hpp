/*
 * Creates a uniquely named folder under the system's temporary directory, fills it on request and
 * deletes it with its contents on destruction.
 */
#pragma once
// A scratch folder per test for the platform's tests.

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace test {

struct ScratchDir {
    std::filesystem::path path;
    explicit ScratchDir(const std::string& tag) {
        // Shared by every tag; with the process id it keeps names apart.
        static int n = 0;
        path = std::filesystem::temp_directory_path() /
               ("skies-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        std::filesystem::path file = path / name;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes here, before the path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

} // namespace test
