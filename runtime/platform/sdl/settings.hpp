#pragma once
// The settings file installed with the game: ad-unit identifiers, the store
// links, the ads mode and the audio chunk size.

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

namespace rt::sdl {

struct Settings {
    // "section.key" -> value, for Engine::set_settings. A key left out takes
    // the built-in value of whoever reads it.
    std::map<std::string, std::string> values;
    int audio_chunk = 1024; // sample frames per mixer buffer
};

// Reads the settings. A missing file, or a key that is missing or malformed,
// is left out, so it takes the built-in value; what was wrong is told in one
// line on `log`.
Settings load_settings(const std::filesystem::path& file, std::ostream& log);

} // namespace rt::sdl
