#pragma once
// The INI store: open a file, read real numbers with a default, write real
// numbers, close. Numbers are written so they read back exactly and are parsed
// in the C locale whatever the process locale is. Closing a changed file saves
// it through a temporary file renamed over the old one, so a failed or
// interrupted save leaves the previous file whole.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

class IniFile {
  public:
    enum class Mode {
        read_existing, // start from the file's contents, if any
        fresh          // start empty: what is written is all the file will hold
    };
    explicit IniFile(std::filesystem::path path, Mode mode = Mode::read_existing);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // True when the file existed and could be read.
    bool loaded() const { return loaded_; }

    // The value under [section] key as a number, or `fallback` when the key is
    // missing or its text is not a number.
    double read_real(const std::string& section, const std::string& key, double fallback) const;
    std::string read_string(const std::string& section, const std::string& key,
                            const std::string& fallback) const;
    // Keys keep the order of their first appearance (in the file, then written).
    void write_real(const std::string& section, const std::string& key, double value);
    void write_string(const std::string& section, const std::string& key, const std::string& value);

    std::vector<std::string> sections() const;
    std::vector<std::pair<std::string, std::string>> entries(const std::string& section) const;

    // Saves if anything was written; returns false (and reports one line on
    // stderr) when the save fails, in which case the old file is untouched.
    bool close();

    static std::string format_real(double value);
    static std::optional<double> parse_real(const std::string& text);

  private:
    struct Doc;
    std::filesystem::path path_;
    std::unique_ptr<Doc> doc_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool closed_ = false;
};

// Writes `contents` to `path` through a temporary file in the same folder,
// flushed and renamed over the old one. Returns an error text, empty on success.
std::string write_file_atomically(const std::filesystem::path& path, const std::string& contents);

} // namespace rt
