/*
 * Filters a settings text through a table of rules. Each rule's key is looked up and its checker
 * judges the value; values that pass go into the returned map, and the names of the others are
 * gathered for a single log line.
 */
#include "runtime/settings.hpp"

#include "runtime/ini.hpp"
#include "runtime/platform.hpp"

#include <charconv>

namespace rt {

namespace setting_check {

bool text(const std::string& value) {
    return !value.empty();
}

bool web_url(const std::string& value) {
    return is_web_url(value);
}

bool audio_chunk(const std::string& value) {
    int n = 0;
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // A power of two has one bit set, which n & (n - 1) clears: 512 & 511 is 0, while 768 & 767
    // leaves 512.
    bool power_of_two = n > 0 && (n & (n - 1)) == 0;
    // Parsing stops at the first character that is no digit, so the end check refuses "512k".
    return ec == std::errc() && p == value.data() + value.size() && power_of_two && n >= 256 &&
           n <= 8192;
}

} // namespace setting_check

std::map<std::string, std::string> read_settings(const std::optional<std::string>& text,
                                                 std::span<const SettingRule> rules,
                                                 const std::string& file, std::ostream& log) {
    IniFile ini = IniFile::parse(text);
    std::map<std::string, std::string> out;
    std::string bad;
    for (const SettingRule& rule : rules) {
        const std::string name = rule.name;
        const std::size_t dot = name.find('.');
        std::string value = ini.read_string(name.substr(0, dot), name.substr(dot + 1), "");
        if (rule.valid(value))
            out[name] = value;
        else if (ini.loaded())
            bad += (bad.empty() ? "" : ", ") + name;
    }
    if (!ini.loaded())
        log << file << ": cannot be read; using the built-in settings\n";
    else if (!bad.empty())
        log << file << ": missing or malformed " << bad << "; using built-in values\n";
    return out;
}

} // namespace rt
