#pragma once
// The player's files as plain files in one folder, for platforms with a POSIX
// file system (the desktop, the headless tests).

#include "runtime/platform.hpp"

#include <chrono>
#include <filesystem>
#include <mutex>

namespace rt {

class FolderStorage : public Storage {
  public:
    explicit FolderStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }

    // Only a regular file of at most kTextFileCap bytes is read.
    ReadResult read(const std::string& name) override;
    // Writes a temporary file beside the target, flushes it to the disk,
    // renames it over the target and flushes the folder. A target that cannot
    // be read is first renamed to "<name>.unreadable-<date>-<time>".
    std::string write_atomically(const std::string& name, const std::string& contents) override;

    // The temporary file a write of `name` goes through: this process's own.
    static std::string temporary_name(const std::string& name);

    // Removes the temporary files that copies of the game killed while saving
    // left behind; never one a live copy is writing. Run at start.
    void remove_stale_temporaries();

    // Longer than any write between a temporary file's creation and its rename.
    static constexpr std::chrono::seconds kWriteTakesAtMost{60};

  private:
    std::string set_aside_if_unreadable(const std::string& name);

    std::filesystem::path folder_;
    std::mutex writing_;
};

} // namespace rt
