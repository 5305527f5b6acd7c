/*
 * Checks the settings file against a table of known keys: values that pass are stored under
 * "section.key", and the names of the others are gathered for a single log line. A file that
 * cannot be read gets its own message instead of a list of keys.
 */
#include "runtime/platform/sdl/settings.hpp"

#include "runtime/ini.hpp"
#include "runtime/platform.hpp"

#include <charconv>

namespace rt::sdl {

namespace {

bool non_empty(const std::string& v) {
    return !v.empty();
}
bool ads_mode(const std::string& v) {
    return v == "local" || v == "off";
}

// The whole string must be the number, so "1024x" is refused. n & (n - 1) drops the lowest set
// bit, leaving 0 only for a power of two: 1024 & 1023 is 0, 1000 & 999 is 992.
bool chunk_size(const std::string& v) {
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    bool power_of_two = n > 0 && (n & (n - 1)) == 0;
    return ec == std::errc() && p == v.data() + v.size() && power_of_two && n >= 256 && n <= 8192;
}

struct Entry {
    const char* section;
    const char* key;
    bool (*valid)(const std::string&);
};

constexpr Entry kEntries[] = {
    {"ads", "interstitial_id", non_empty},
    {"ads", "banner_id", non_empty},
    {"ads", "mode", ads_mode},
    {"store", "link1", is_web_url},
    {"store", "link2", is_web_url},
    {"store", "link3", is_web_url},
    {"audio", "chunk_size", chunk_size},
};

constexpr int kDefaultChunk = 1024;

} // namespace

Settings load_settings(const std::filesystem::path& file, std::ostream& log) {
    IniFile ini(file);
    Settings out;
    std::string bad;
    for (const Entry& e : kEntries) {
        std::string name = std::string(e.section) + "." + e.key;
        std::string value = ini.read_string(e.section, e.key, "");
        if (e.valid(value))
            out.values[name] = value;
        else if (ini.loaded())
            bad += (bad.empty() ? "" : ", ") + name;
    }
    auto chunk = out.values.find("audio.chunk_size");
    // stoi cannot throw here, as only text that passed chunk_size is stored under this key.
    out.audio_chunk = chunk == out.values.end() ? kDefaultChunk : std::stoi(chunk->second);
    if (!ini.loaded())
        log << file.string() << ": cannot be read; using the built-in settings\n";
    else if (!bad.empty())
        log << file.string() << ": missing or malformed " << bad << "; using built-in values\n";
    return out;
}

} // namespace rt::sdl
