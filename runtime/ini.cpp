#include "runtime/ini.hpp"

#include "runtime/number_text.hpp"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace rt {

struct IniFile::Doc {
    CSimpleIniA ini{/*unicode*/ true, /*multikey*/ false, /*multiline*/ false};
};

IniFile::IniFile(std::filesystem::path path, Mode mode)
    : path_(std::move(path)), doc_(std::make_unique<Doc>()) {
    if (mode == Mode::fresh) return;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) return;
    loaded_ = doc_->ini.LoadData(buf.str()) >= 0;
    if (!loaded_) doc_->ini.Reset();
}

IniFile::~IniFile() {
    if (!closed_) close();
}

std::string IniFile::format_real(double value) {
    return real_to_text(value);
}

std::optional<double> IniFile::parse_real(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    if (b < e && text[b] == '"' && e - b >= 2 && text[e - 1] == '"') ++b, --e;
    if (b < e && text[b] == '+') ++b;
    if (b == e) return std::nullopt;
    return text_to_real(std::string_view(text).substr(b, e - b));
}

double IniFile::read_real(const std::string& section, const std::string& key,
                          double fallback) const {
    const char* v = doc_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!v) return fallback;
    return parse_real(v).value_or(fallback);
}

std::string IniFile::read_string(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
    const char* v = doc_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    return v ? std::string(v) : fallback;
}

void IniFile::write_real(const std::string& section, const std::string& key, double value) {
    write_string(section, key, format_real(value));
}

void IniFile::write_string(const std::string& section, const std::string& key,
                           const std::string& value) {
    doc_->ini.SetValue(section.c_str(), key.c_str(), value.c_str());
    dirty_ = true;
}

std::vector<std::string> IniFile::sections() const {
    CSimpleIniA::TNamesDepend names;
    doc_->ini.GetAllSections(names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> out;
    for (const auto& n : names)
        out.emplace_back(n.pItem);
    return out;
}

std::vector<std::pair<std::string, std::string>>
IniFile::entries(const std::string& section) const {
    CSimpleIniA::TNamesDepend keys;
    doc_->ini.GetAllKeys(section.c_str(), keys);
    keys.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& k : keys)
        out.emplace_back(k.pItem, doc_->ini.GetValue(section.c_str(), k.pItem, ""));
    return out;
}

bool IniFile::close() {
    closed_ = true;
    if (!dirty_) return true;
    dirty_ = false;
    std::string data;
    if (doc_->ini.Save(data) < 0) {
        std::cerr << path_.string() << ": could not be saved (cannot format contents)\n";
        return false;
    }
    std::string err = write_file_atomically(path_, data);
    if (!err.empty()) {
        std::cerr << path_.string() << ": could not be saved, previous file kept (" << err << ")\n";
        return false;
    }
    return true;
}

std::string write_file_atomically(const std::filesystem::path& path, const std::string& contents) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    const char* p = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string err = std::strerror(errno);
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
        std::string err = std::strerror(synced != 0 ? sync_errno : errno);
        ::unlink(tmp.c_str());
        return err;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string err = std::strerror(errno);
        ::unlink(tmp.c_str());
        return err;
    }
    return {};
}

} // namespace rt
