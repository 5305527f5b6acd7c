/*
 * Turns sound manifests and score files into recipes, and recipes into mono samples or a WAV
 * image. read_sounds gathers the recipes of a folder, and synthesize then takes one of three
 * routes: a score, a tune of notes, or a single swept tone with an optional low body under it.
 * wav_image packs the samples as 16-bit PCM. The renderers lean on the checks made while reading:
 * add_body, for one, divides by the body's duration and frequency without testing them.
 */
#include "runtime/synth.hpp"

#include "runtime/asset_error.hpp"
#include "runtime/ini.hpp"
#include "runtime/mix_limit.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>

namespace rt {

namespace {

// Each note of a tune fades out over its last moments, so notes stay apart
// and the loop joins without a click.
constexpr double kNoteRelease = 0.03;

// "C5/8", "F#4/4", "Bb3/2.", "R/8": one pitch or a rest.
bool parse_note(std::string_view token, Note& out) {
    ScoreNote n;
    // A token with several pitches is refused, as a tune plays one at a time. A rest has none and
    // becomes frequency 0, which tone renders as silence.
    if (!parse_note_token(token, false, n) || n.freqs.size() > 1) return false;
    out.freq = n.freqs.empty() ? 0 : n.freqs[0];
    out.length = n.length;
    return true;
}

// Gives the level, from -1 to 1, at a phase in [0, 1). The pitched waves depend on the phase
// alone; noise keeps its state in the three references, which the caller must carry from one
// sample to the next.
double wave_at(Wave wave, double phase, std::uint32_t& noise, double& held, double& last_phase) {
    switch (wave) {
    case Wave::square:
        return phase < 0.5 ? 1.0 : -1.0;
    case Wave::triangle:
        // Rises from -1 at phase 0 to 1 at phase 0.5 and falls back; phase 0.25 gives 0.
        return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::sine:
        return std::sin(2 * std::numbers::pi * phase);
    case Wave::saw:
        return 2.0 * phase - 1.0;
    case Wave::noise:
        // A new random level twice a period, so the pitch colours the noise.
        if ((phase < 0.5) != (last_phase < 0.5)) {
            // Unsigned arithmetic wraps, so the sequence runs modulo 2^32 with no undefined
            // overflow.
            noise = noise * 1664525u + 1013904223u;
            // Keeps the upper 24 bits: divided by 2^23 they span 0 to just under 2, and taking 1
            // away centres them on 0.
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
    // Rounds to the nearest sample: 0.125 s at 22050 Hz is 2756.25, so 2756 samples.
    auto n = static_cast<std::size_t>(std::llround(seconds * rate));
    double phase = 0, held = 0, last_phase = 0;
    // The fixed seed makes a recipe give the same noise on each run.
    std::uint32_t noise = 0x2545F491u;
    for (std::size_t i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double env = s.attack > 0 ? std::min(1.0, t / s.attack) : 1.0;
        if (fade_whole) {
            // Sound effects fall away over everything after the attack.
            double rest = seconds - s.attack;
            // With 0.5 s, an attack of 0.1 and a curve of 2, t = 0.3 is half-way down the fall and
            // gives (1 - 0.2 / 0.4)^2 = 0.25. The max keeps rounding from making the base
            // negative, for which a fractional curve would give NaN.
            if (t > s.attack && rest > 0)
                env *= std::pow(std::max(0.0, 1.0 - (t - s.attack) / rest), s.curve);
        } else {
            // At most a third of the note: one of 0.06 s fades over 0.02 s, not over half its
            // length.
            double release = std::min(kNoteRelease, seconds / 3);
            if (seconds - t < release) env *= (seconds - t) / release;
        }
        // The pitch moves by equal ratios, so a sweep from 400 to 100 Hz passes 200 Hz half-way. A
        // steady pitch takes the short path, which also spares a rest the division 0 / 0.
        double f = f0 == f1 || seconds <= 0 ? f0 : f0 * std::pow(f1 / f0, t / seconds);
        double v = f0 > 0 ? wave_at(s.wave, phase, noise, held, last_phase) : 0.0;
        out.push_back(static_cast<float>(v * env * s.volume));
        // Adding up small steps keeps the wave continuous while the frequency changes; dropping
        // the whole turns keeps the phase in the range wave_at expects.
        phase += f / rate;
        phase -= std::floor(phase);
    }
}

// Adds the low sine under an effect: a quick rise, then a fall that bends as
// the effect's own does, its pitch swept like the effect's.
void add_body(std::vector<float>& out, const SoundRecipe& s, int rate) {
    auto n = static_cast<std::size_t>(std::llround(s.body_duration * rate));
    // A body may outlast its effect, and the silence appended here gives its tail something to add
    // to.
    if (out.size() < n) out.resize(n, 0.0f);
    constexpr double kRise = 0.004;
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double t = double(i) / rate, x = t / s.body_duration;
        // x stays below 1, so the base of the power stays positive. With a curve of 1 the exponent
        // is 2, and half-way through, once the rise is over, the level is 0.25.
        double env = std::min(1.0, t / kRise) * std::pow(1.0 - x, s.curve + 1);
        out[i] += static_cast<float>(std::sin(2 * std::numbers::pi * phase) * env * s.body_volume);
        phase += s.body_freq * std::pow(s.body_freq_end / s.body_freq, x) / rate;
        phase -= std::floor(phase);
    }
}

} // namespace

static std::vector<SoundRecipe> read_sound_ini(const IniFile& ini,
                                               const std::filesystem::path& file);

std::vector<SoundRecipe> read_sound_file(const std::filesystem::path& file) {
    return read_sound_ini(IniFile::load(file), file);
}

std::vector<SoundRecipe> read_sound_text(const std::string& text,
                                         const std::filesystem::path& file) {
    return read_sound_ini(IniFile::parse(text), file);
}

// Makes one recipe of each section. Single values are checked as they come, while defaults and
// rules that involve several keys wait for the end of the section, since keys may come in any
// order. A fault in one section throws, so no recipe of the file is returned.
static std::vector<SoundRecipe> read_sound_ini(const IniFile& ini,
                                               const std::filesystem::path& file) {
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
            // Both limits are allowed. NaN needs the isfinite test, because the two comparisons
            // are false for it.
            if (!v || !std::isfinite(*v) || *v < lo || *v > hi) {
                std::ostringstream m;
                m << key << " must be a number from " << lo << " to " << hi;
                fail(m.str());
            }
            return *v;
        };
        // Tells a written freq_end from an absent one; when absent, the end takes the section's
        // final freq and the pitch stays steady.
        bool has_end = false;
        for (const auto& [key, value] : ini.entries(section)) {
            if (key == "wave") {
                auto wave = wave_named(value);
                if (!wave) fail("wave must be square, triangle, sine, saw or noise");
                s.wave = *wave;
            } else if (key == "freq") {
                s.freq = number(key, value, 1, 20000);
            } else if (key == "freq_end") {
                s.freq_end = number(key, value, 1, 20000);
                has_end = true;
            } else if (key == "duration") {
                s.duration = number(key, value, 0.001, kMaxSoundSeconds);
            } else if (key == "attack") {
                s.attack = number(key, value, 0, kMaxSoundSeconds);
            } else if (key == "curve") {
                s.curve = number(key, value, 0.25, 8);
            } else if (key == "body_freq") {
                s.body_freq = number(key, value, 1, 20000);
            } else if (key == "body_freq_end") {
                s.body_freq_end = number(key, value, 1, 20000);
            } else if (key == "body_duration") {
                s.body_duration = number(key, value, 0.001, kMaxSoundSeconds);
            } else if (key == "body_volume") {
                s.body_volume = number(key, value, 0, 1);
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
        // The key accepts nothing below 1, so 0 means that it was not given.
        if (s.body_freq_end == 0) s.body_freq_end = s.body_freq;
        // A body is all or nothing: a volume alone would send add_body into divisions by zero.
        bool any_body = s.body_volume > 0 || s.body_freq > 0 || s.body_duration > 0;
        if (any_body && !(s.body_volume > 0 && s.body_freq > 0 && s.body_duration > 0))
            fail("a body needs body_freq, body_duration and body_volume");
        double length = 0;
        // 240 / tempo is the length of a whole note of four beats in seconds: at tempo 120 a
        // quarter note lasts 0.25 x 2 = 0.5 s. Summed only now because tempo may be written after
        // notes.
        for (const Note& n : s.notes)
            length += n.length * 240 / s.tempo;
        if (length > kMaxSoundSeconds) {
            std::ostringstream m;
            m << "notes last " << length << " s, more than a sound's " << kMaxSoundSeconds << " s";
            fail(m.str());
        }
        out.push_back(std::move(s));
    }
    return out;
}

SoundFiles sound_files(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        throw AssetError(dir.string() + ": sound folder not found");
    auto list = [](const std::filesystem::path& folder) {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        // A missing folder gives an empty list, which makes scores/ optional; the sound folder
        // itself has already been required above.
        if (!std::filesystem::is_directory(folder, ec)) return files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".ini") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    };
    return {list(dir), list(dir / "scores")};
}

// Lists the manifests' sounds first and then the scores, each group in file order. A name used
// twice stays in the list twice.
std::vector<SoundRecipe> read_sounds(const std::filesystem::path& dir) {
    SoundFiles files = sound_files(dir);
    std::vector<SoundRecipe> out;
    for (const auto& f : files.manifests)
        for (SoundRecipe& s : read_sound_file(f))
            out.push_back(std::move(s));
    for (const auto& f : files.scores) {
        SoundRecipe s;
        s.name = f.stem().string();
        // Only the parsed score is stored; its samples are made when synthesize is called.
        s.score = std::make_shared<const Score>(read_score_file(f, kMaxSoundSeconds));
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<float> synthesize(const SoundRecipe& recipe, int rate) {
    std::vector<float> out;
    // The first match decides: a score wins over notes, and notes win over the single tone.
    if (recipe.score) {
        ScoreRender render(recipe.score, rate);
        out.resize(render.size());
        render.render(0, out.size(), out.data());
        return out;
    }
    if (recipe.notes.empty()) {
        tone(out, recipe, recipe.freq, recipe.freq_end, recipe.duration, rate, true);
        // Comes after the tone because the body is mixed into samples that are already there.
        if (recipe.body_volume > 0) add_body(out, recipe, rate);
        return out;
    }
    double whole = 4 * 60.0 / recipe.tempo; // seconds per whole note
    // Notes are appended back to back, each rounded to whole samples by itself, so a tune can
    // drift from its exact length by up to half a sample a note.
    for (const Note& n : recipe.notes)
        tone(out, recipe, n.freq, n.freq, n.length * whole, rate, false);
    return out;
}

std::size_t wav_size(std::size_t samples) {
    constexpr std::size_t kHeader = 44;
    constexpr std::size_t kMaxBytes = 0x7fffffff; // what a buffer's int size can say
    // Dividing the limit, rather than doubling the count, keeps the test itself from overflowing.
    // The largest count accepted is (2147483647 - 44) / 2 = 1073741801.
    if (samples > (kMaxBytes - kHeader) / 2)
        throw AssetError("a sound of " + std::to_string(samples) +
                         " samples is too long for a WAV image");
    return kHeader + samples * 2;
}

std::string wav_image(const std::vector<float>& samples, int rate) {
    std::size_t size = wav_size(samples.size());
    std::string out;
    out.reserve(size);
    // Writes the lowest byte first, the order WAV uses, whatever the machine's own: 44100 in four
    // bytes is 44 AC 00 00 in hex.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto data_bytes = static_cast<std::uint32_t>(size - 44);
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte start, so 36 of the 44 header bytes count.
    put(36 + data_bytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, followed by bytes per sample frame and bits per sample: mono at 16 bits
    // takes 2 bytes, so 44100 Hz gives 88200.
    put(static_cast<std::uint32_t>(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(data_bytes, 4);
    for (float s : samples) {
        // The cast keeps the bit pattern of a negative sample: -2 is written as FE FF.
        put(static_cast<std::uint16_t>(sample_s16(s)), 2);
    }
    return out;
}

} // namespace rt
