#include "runtime/platform/posix/folder_storage.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace rt {

namespace {

// A name is one file in the folder: never a way out of it.
bool plain_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string failed(const char* what, const std::filesystem::path& file, int err) {
    return std::string(what) + " " + file.string() + ": " + std::strerror(err);
}

} // namespace

ReadResult FolderStorage::read(const std::string& name) {
    if (!plain_name(name)) return {std::nullopt, "'" + name + "' is not a file name"};
    return read_regular_file(folder_ / name, kTextFileCap);
}

std::string FolderStorage::set_aside_if_unreadable(const std::string& name) {
    const std::filesystem::path path = folder_ / name;
    const ReadResult now = read_regular_file(path, kTextFileCap);
    if (!now.unreadable()) return {};
    std::time_t t = std::time(nullptr);
    std::tm local{};
    char stamp[32] = "0";
    if (::localtime_r(&t, &local)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    auto taken = [&](const std::string& file) {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(folder_ / file, ec));
    };
    std::string aside = name + ".unreadable-" + stamp;
    for (int n = 2; taken(aside); ++n)
        aside = name + ".unreadable-" + stamp + "-" + std::to_string(n);
    if (std::rename(path.c_str(), (folder_ / aside).c_str()) != 0) {
        if (errno == ENOENT) return {}; // another copy of the game moved it first
        return failed("cannot set aside the unreadable", path, errno);
    }
    std::cerr << path.string() << ": could not be read (" << now.error << "); kept as "
              << (folder_ / aside).string() << "\n";
    return {};
}

std::string FolderStorage::write_atomically(const std::string& name, const std::string& contents) {
    if (!plain_name(name)) return "'" + name + "' is not a file name";
    // One write at a time in this process; the temporary file's name is this
    // process's own, so a second copy of the game on the same folder never
    // writes into it, and the rename shows readers one whole file or the other.
    std::lock_guard<std::mutex> one_at_a_time(writing_);
    const std::filesystem::path path = folder_ / name;
    const std::filesystem::path tmp = folder_ / temporary_name(name);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed("cannot create", tmp, errno);
    const char* p = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string err = failed("cannot write", tmp, errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return err;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    int synced = ::fsync(fd);
    int sync_errno = errno;
    if (::close(fd) != 0 || synced != 0) {
        std::string err = failed("cannot flush", tmp, synced != 0 ? sync_errno : errno);
        ::unlink(tmp.c_str());
        return err;
    }
    // A file there that cannot be read may still be the player's progress.
    if (std::string err = set_aside_if_unreadable(name); !err.empty()) {
        ::unlink(tmp.c_str());
        return err;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string err = failed("cannot replace", path, errno);
        ::unlink(tmp.c_str());
        return err;
    }
    // The rename lives in the folder: flush it too, or a power cut can lose
    // the new file and the old one. The new file is in place either way, so
    // a failure here is only worth a warning.
    int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0)
        std::cerr << "warning: " << failed("cannot flush the folder", folder_, errno) << "\n";
    if (dir >= 0) ::close(dir);
    return {};
}

std::string FolderStorage::temporary_name(const std::string& name) {
    return name + "." + std::to_string(::getpid()) + ".tmp";
}

namespace {

// The process id in a temporary file's name "<name>.<pid>.tmp", and <name>.
std::optional<std::pair<pid_t, std::string>> temporary_of(const std::string& file) {
    constexpr std::string_view kTmp = ".tmp";
    if (file.size() <= kTmp.size() || file.compare(file.size() - kTmp.size(), kTmp.size(), kTmp))
        return std::nullopt;
    const std::string stem = file.substr(0, file.size() - kTmp.size());
    const std::size_t dot = stem.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == stem.size() || stem.size() - dot > 10)
        return std::nullopt;
    pid_t pid = 0;
    for (char c : stem.substr(dot + 1)) {
        if (c < '0' || c > '9') return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    if (pid <= 0) return std::nullopt;
    return std::pair{pid, stem.substr(0, dot)};
}

bool process_gone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

void FolderStorage::remove_stale_temporaries() {
    std::lock_guard<std::mutex> one_at_a_time(writing_);
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec)) {
        const auto of = temporary_of(entry.path().filename().string());
        if (!of || !entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        const auto [pid, target] = *of;
        // Ours is from an earlier process of the same id: this one has not
        // saved yet. A live process's is kept unless a save finished well
        // after it was made (its id was taken by another process since).
        bool leftover = pid == ::getpid() || process_gone(pid);
        if (!leftover) {
            std::error_code made_ec, saved_ec;
            const auto made = fs::last_write_time(entry.path(), made_ec);
            const auto saved = fs::last_write_time(folder_ / target, saved_ec);
            leftover = !made_ec && !saved_ec && saved - made > kWriteTakesAtMost;
        }
        if (leftover) stale.push_back(entry.path());
    }
    for (const fs::path& p : stale)
        if (::unlink(p.c_str()) != 0 && errno != ENOENT)
            std::cerr << "warning: " << failed("cannot remove the leftover", p, errno) << "\n";
}

} // namespace rt
