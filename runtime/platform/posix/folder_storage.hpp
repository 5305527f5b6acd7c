#pragma once
// The player's files as plain files in one folder, for platforms with a POSIX
// file system (the desktop, the headless tests).

#include "runtime/platform.hpp"

#include <filesystem>
#include <mutex>

namespace rt {

class FolderStorage : public Storage {
  public:
    explicit FolderStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }

    std::optional<std::string> read(const std::string& name) override;
    // Writes a temporary file beside the target, flushes it to the disk,
    // renames it over the target and flushes the folder.
    std::string write_atomically(const std::string& name, const std::string& contents) override;

    // The temporary file a write of `name` goes through: this process's own.
    static std::string temporary_name(const std::string& name);

  private:
    std::filesystem::path folder_;
    std::mutex writing_;
};

} // namespace rt
