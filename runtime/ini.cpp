/*
 * Wraps a SimpleIni document that is parsed from text, queried or changed by key, and formatted
 * back to text. File and storage input both pass through the one parser, and a failure there
 * leaves an empty document that still answers reads with their fallbacks. Reals are kept as text,
 * so they share the string write path.
 */
#include "runtime/ini.hpp"

#include <algorithm>

#include "runtime/file_read.hpp"
#include "runtime/number_text.hpp"
#include "runtime/platform.hpp"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cctype>
#include <iostream>

namespace rt {

// With multikey off, a key repeated in a section holds one value, the last: a = 1 followed by a =
// 2 reads as 2.
struct IniFile::Doc {
    CSimpleIniA ini{/*unicode*/ true, /*multikey*/ false, /*multiline*/ false};
};

IniFile::IniFile() : doc_(std::make_unique<Doc>()) {}
// The destructor and moves are defined here because deleting a Doc needs its full type. A
// moved-from object holds no Doc, so it must be assigned again before its document is used.
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

IniFile IniFile::parse(const std::optional<std::string>& text) {
    IniFile out;
    if (!text) return out;
    // The parser reads up to a NUL byte; taken as a line's end instead, a
    // stray NUL costs at most its own line, not every key after it.
    std::string lines = *text;
    std::replace(lines.begin(), lines.end(), '\0', '\n');
    out.loaded_ = out.doc_->ini.LoadData(lines) >= 0;
    // Drops anything stored before the failure, so an unloaded document is also an empty one.
    if (!out.loaded_) out.doc_->ini.Reset();
    return out;
}

IniFile IniFile::load(const std::filesystem::path& file) {
    // The reason for a failed read is dropped here; the caller sees only that nothing was loaded.
    return parse(read_regular_file(file, kTextFileCap).text);
}

IniFile IniFile::read_from(Storage& storage, const std::string& name) {
    return parse(storage.read(name).text);
}

std::string IniFile::format_real(double value) {
    return real_to_text(value);
}

// Strips outer blanks, then one pair of quotes, then one plus sign: "+5" in quotes becomes +5,
// then 5. Text with nothing left is not a number.
std::optional<double> IniFile::parse_real(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    // The length test matters for a lone quote, which is both first and last character; stripping
    // it twice would push b past e.
    if (b < e && text[b] == '"' && e - b >= 2 && text[e - 1] == '"') ++b, --e;
    if (b < e && text[b] == '+') ++b;
    if (b == e) return std::nullopt;
    return text_to_real(std::string_view(text).substr(b, e - b));
}

double IniFile::read_real(const std::string& section, const std::string& key,
                          double fallback) const {
    // The null default tells a missing key from one with an empty value.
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
}

std::vector<std::string> IniFile::sections() const {
    CSimpleIniA::TNamesDepend names;
    doc_->ini.GetAllSections(names);
    // Sorting by load order restores the order of the text, which the name list does not promise
    // by itself.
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

std::optional<std::string> IniFile::text() const {
    std::string data;
    if (doc_->ini.Save(data) < 0) return std::nullopt;
    return data;
}

bool IniFile::write_to(Storage& storage, const std::string& name) const {
    // Formatting comes before any storage call, so a failure here cannot touch the old file.
    std::optional<std::string> data = text();
    if (!data) {
        std::cerr << name << ": could not be saved (cannot format contents)\n";
        return false;
    }
    std::string err = storage.write_atomically(name, *data);
    // An empty string from the storage means success.
    if (!err.empty()) {
        std::cerr << name << ": could not be saved, previous file kept (" << err << ")\n";
        return false;
    }
    return true;
}

} // namespace rt
