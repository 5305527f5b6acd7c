#pragma once
// The INI store: a document parsed from text, read as real numbers with a
// default, written as real numbers and turned back into text. Numbers are
// written so they read back exactly and are parsed in the C locale whatever
// the process locale is. Where the text comes from and goes to (a file, the
// platform's storage) is the caller's business.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

class Storage;

class IniFile {
  public:
    IniFile(); // empty: what is written is all the text will hold
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;

    // The document in `text`; nothing (an empty, unloaded one) when there is
    // no text or it cannot be parsed.
    static IniFile parse(const std::optional<std::string>& text);
    // A manifest shipped with the game's assets; one that is not a regular
    // file of at most kTextFileCap bytes is not loaded.
    static IniFile load(const std::filesystem::path& file);
    // One of the player's files; missing or unreadable gives an empty document.
    static IniFile read_from(Storage& storage, const std::string& name);

    // True when there was text and it could be parsed.
    bool loaded() const { return loaded_; }

    // The value under [section] key as a number, or `fallback` when the key is
    // missing or its text is not a number.
    double read_real(const std::string& section, const std::string& key, double fallback) const;
    std::string read_string(const std::string& section, const std::string& key,
                            const std::string& fallback) const;
    // Keys keep the order of their first appearance (in the text, then written).
    void write_real(const std::string& section, const std::string& key, double value);
    void write_string(const std::string& section, const std::string& key, const std::string& value);

    std::vector<std::string> sections() const;
    std::vector<std::pair<std::string, std::string>> entries(const std::string& section) const;

    // The document as text, sections and keys in their order.
    std::optional<std::string> text() const;
    // Replaces the player's file `name` with this document, whole. Returns
    // false (and says why in one line on stderr) when it fails, in which
    // case the old file is untouched.
    bool write_to(Storage& storage, const std::string& name) const;

    static std::string format_real(double value);
    static std::optional<double> parse_real(const std::string& text);

  private:
    struct Doc;
    std::unique_ptr<Doc> doc_;
    bool loaded_ = false;
};

} // namespace rt
