#pragma once
// The settings file installed with the game: which keys it may give is the
// game's table; this reads the file's text against it.

#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace rt {

struct SettingRule {
    const char* name; // "section.key"
    bool (*valid)(const std::string& value);
};

namespace setting_check {
bool text(const std::string& value); // anything but nothing
bool web_url(const std::string& value);
bool audio_chunk(const std::string& value); // a power of two from 256 to 8192
} // namespace setting_check

// "section.key" -> value for every rule whose key `text` gives well. A
// missing file (no text) or a key that is missing or malformed is left out,
// so it takes the built-in value of whoever reads it; what was wrong is told
// in one line on `log`, naming `file`.
std::map<std::string, std::string> read_settings(const std::optional<std::string>& text,
                                                 std::span<const SettingRule> rules,
                                                 const std::string& file, std::ostream& log);

} // namespace rt
