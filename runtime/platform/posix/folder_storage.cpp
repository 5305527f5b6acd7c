#include "runtime/platform/posix/folder_storage.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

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

std::optional<std::string> FolderStorage::read(const std::string& name) {
    if (!plain_name(name)) return std::nullopt;
    std::ifstream in(folder_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buf.str();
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

} // namespace rt
