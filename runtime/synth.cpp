#include "runtime/synth.hpp"

#include "runtime/ini.hpp"
#include "runtime/sprite.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>

namespace rt {

namespace {

constexpr double kMaxSeconds = 60;
// Each note of a tune fades out over its last moments, so notes stay apart
// and the loop joins without a click.
constexpr double kNoteRelease = 0.03;

struct NamedWave {
    const char* name;
    Wave wave;
};
constexpr NamedWave kWaves[] = {{"square", Wave::square},
                                {"triangle", Wave::triangle},
                                {"sine", Wave::sine},
                                {"saw", Wave::saw},
                                {"noise", Wave::noise}};

// Semitones above C within an octave.
int semitone(char letter) {
    constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    return kSteps[letter - 'A'];
}

bool parse_int(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// "C5/8", "F#4/4", "Bb3/2", "R/8".
bool parse_note(std::string_view token, Note& out) {
    auto slash = token.find('/');
    int div = 0;
    if (slash == std::string_view::npos || !parse_int(token.substr(slash + 1), div) || div < 1)
        return false;
    out.length = 1.0 / div;
    std::string_view pitch = token.substr(0, slash);
    if (pitch == "R") {
        out.freq = 0;
        return true;
    }
    if (pitch.empty() || pitch[0] < 'A' || pitch[0] > 'G') return false;
    int step = semitone(pitch[0]);
    pitch.remove_prefix(1);
    if (!pitch.empty() && (pitch[0] == '#' || pitch[0] == 'b')) {
        step += pitch[0] == '#' ? 1 : -1;
        pitch.remove_prefix(1);
    }
    int octave = 0;
    if (!parse_int(pitch, octave) || octave < 0 || octave > 9) return false;
    int midi = 12 * (octave + 1) + step;
    out.freq = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

double wave_at(Wave wave, double phase, std::uint32_t& noise, double& held, double& last_phase) {
    switch (wave) {
    case Wave::square:
        return phase < 0.5 ? 1.0 : -1.0;
    case Wave::triangle:
        return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::sine:
        return std::sin(2 * std::numbers::pi * phase);
    case Wave::saw:
        return 2.0 * phase - 1.0;
    case Wave::noise:
        // A new random level twice a period, so the pitch colours the noise.
        if ((phase < 0.5) != (last_phase < 0.5)) {
            noise = noise * 1664525u + 1013904223u;
            held = (noise >> 8) / double(1u << 23) - 1.0;
        }
        last_phase = phase;
        return held;
    }
    return 0;
}

// Appends `seconds` of one tone: the attack, then a fall over all the rest (a
// sound effect) or a short release at its end (a note of a tune).
void tone(std::vector<float>& out, const SoundRecipe& s, double f0, double f1, double seconds,
          int rate, bool fade_whole) {
    auto n = static_cast<std::size_t>(std::llround(seconds * rate));
    double phase = 0, held = 0, last_phase = 0;
    std::uint32_t noise = 0x2545F491u;
    for (std::size_t i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double env = s.attack > 0 ? std::min(1.0, t / s.attack) : 1.0;
        if (fade_whole) {
            // Sound effects fall away over everything after the attack.
            double rest = seconds - s.attack;
            if (t > s.attack && rest > 0) env *= std::max(0.0, 1.0 - (t - s.attack) / rest);
        } else {
            double release = std::min(kNoteRelease, seconds / 3);
            if (seconds - t < release) env *= (seconds - t) / release;
        }
        double f = f0 == f1 || seconds <= 0 ? f0 : f0 * std::pow(f1 / f0, t / seconds);
        double v = f0 > 0 ? wave_at(s.wave, phase, noise, held, last_phase) : 0.0;
        out.push_back(static_cast<float>(v * env * s.volume));
        phase += f / rate;
        phase -= std::floor(phase);
    }
}

} // namespace

std::vector<SoundRecipe> read_sound_file(const std::filesystem::path& file) {
    IniFile ini(file);
    if (!ini.loaded()) throw AssetError(file.string() + ": cannot read sound manifest");
    std::vector<SoundRecipe> out;
    for (const std::string& section : ini.sections()) {
        SoundRecipe s;
        s.name = section;
        auto fail = [&](const std::string& what) {
            throw AssetError(file.string() + ": sound " + section + ": " + what);
        };
        auto number = [&](const std::string& key, const std::string& text, double lo, double hi) {
            auto v = IniFile::parse_real(text);
            if (!v || !std::isfinite(*v) || *v < lo || *v > hi) {
                std::ostringstream m;
                m << key << " must be a number from " << lo << " to " << hi;
                fail(m.str());
            }
            return *v;
        };
        bool has_end = false;
        for (const auto& [key, value] : ini.entries(section)) {
            if (key == "wave") {
                const std::string& name = value; // a lambda may not capture a binding in C++20
                auto it = std::find_if(std::begin(kWaves), std::end(kWaves),
                                       [&](const NamedWave& w) { return name == w.name; });
                if (it == std::end(kWaves))
                    fail("wave must be square, triangle, sine, saw or noise");
                s.wave = it->wave;
            } else if (key == "freq") {
                s.freq = number(key, value, 1, 20000);
            } else if (key == "freq_end") {
                s.freq_end = number(key, value, 1, 20000);
                has_end = true;
            } else if (key == "duration") {
                s.duration = number(key, value, 0.001, kMaxSeconds);
            } else if (key == "attack") {
                s.attack = number(key, value, 0, kMaxSeconds);
            } else if (key == "volume") {
                s.volume = number(key, value, 0, 1);
            } else if (key == "tempo") {
                s.tempo = number(key, value, 1, 1000);
            } else if (key == "notes") {
                std::istringstream words(value);
                std::string token;
                while (words >> token) {
                    Note note;
                    if (!parse_note(token, note)) fail("bad note '" + token + "'");
                    s.notes.push_back(note);
                }
                if (s.notes.empty()) fail("notes is empty");
            } else {
                fail("unknown key '" + key + "'");
            }
        }
        if (!has_end) s.freq_end = s.freq;
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<SoundRecipe> read_sounds(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        throw AssetError(dir.string() + ": sound folder not found");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".ini") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<SoundRecipe> out;
    for (const auto& f : files)
        for (SoundRecipe& s : read_sound_file(f))
            out.push_back(std::move(s));
    return out;
}

std::vector<float> synthesize(const SoundRecipe& recipe, int rate) {
    std::vector<float> out;
    if (recipe.notes.empty()) {
        tone(out, recipe, recipe.freq, recipe.freq_end, recipe.duration, rate, true);
        return out;
    }
    double whole = 4 * 60.0 / recipe.tempo; // seconds per whole note
    for (const Note& n : recipe.notes)
        tone(out, recipe, n.freq, n.freq, n.length * whole, rate, false);
    return out;
}

std::string wav_image(const std::vector<float>& samples, int rate) {
    std::string out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    put(36 + data_bytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(data_bytes, 4);
    for (float s : samples) {
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        put(static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

} // namespace rt
