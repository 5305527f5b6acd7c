/*
 * Reads the text of a several-voice piece into a Score and turns that Score into samples.
 * read_score_ini gathers the voices, then has a LineReader expand each voice's line of a section
 * into notes, and last lays the sections end to end as the order says. Times stay in whole notes
 * throughout; ScoreRender's constructor alone turns them into sample positions, one Hit per note.
 * Each sample is then worked out from its place within its hit, with no state carried between
 * samples, so slices can be rendered in any order and still join.
 */
#include "runtime/synth_score.hpp"

#include "runtime/ini.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <sstream>

namespace rt {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// The largest N in ')xN'. Nested groups multiply, so the line's length limit, not this one, bounds
// the total.
constexpr int kMaxRepeat = 64;
constexpr int kMaxNesting = 64;   // groups within groups; each level is a call deeper
constexpr double kEpsilon = 1e-9; // whole notes: sums of 1/64ths are exact, but dots are not

// One drum's sound: how long it rings and how loud it sits beside the others.
struct DrumSound {
    Drum drum;
    char letter;
    // Also the hit's tail in ScoreRender, so a longer ring here lengthens a piece that ends on
    // this drum.
    double seconds;
    double level;
};
// Both the reader and the renderer use this table: parse_note_token finds a drum by its letter,
// and drum_value and ScoreRender find it by its bit.
constexpr DrumSound kDrums[] = {
    {Drum::kick, 'K', 0.32, 1.0},
    {Drum::snare, 'S', 0.22, 0.75},
    {Drum::hat, 'H', 0.06, 0.3},
    {Drum::open_hat, 'O', 0.3, 0.25},
};
// The kick's pitch falls from kKickHigh to kKickLow over a few tens of ms.
constexpr double kKickLow = 48, kKickHigh = 165, kKickFall = 0.03;
constexpr double kSnareTone = 185;
constexpr double kDrumFade = 0.008; // seconds of fade to silence at a drum's end

// White noise as a function of the sample, so any slice renders alike.
double noise(std::uint32_t n, std::uint32_t seed) {
    // Sample number and seed are scrambled by multiplies and shifts that wrap at 32 bits, as
    // unsigned arithmetic allows. The last line maps 0..2^32-1 onto -1 up to just under 1.
    std::uint32_t x = n * 0x9E3779B1u ^ seed;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x / 2147483648.0 - 1.0;
}

// Rounds off a wave's jumps (band-limited steps), so high notes do not alias.
double blep(double t, double dt) {
    // t is the phase in 0..1 and dt the phase one sample covers. Just after a jump the correction
    // runs from -1 back to 0, and in the last sample before one it climbs from 0 to 1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double wave_value(Wave wave, double p, double dt, std::uint32_t n, std::uint32_t seed) {
    switch (wave) {
    case Wave::square:
        // The square jumps up at phase 0 and down at 0.5, hence one correction added and one, half
        // a cycle on, taken away. At p = 0 the sum is 1 - 1 = 0, the middle of the jump.
        return (p < 0.5 ? 1.0 : -1.0) + blep(p, dt) - blep(std::fmod(p + 0.5, 1.0), dt);
    case Wave::triangle:
        // Runs from -1 at phase 0 to 1 at phase 0.5 and back. It has no jumps, so it needs no
        // blep.
        return 1.0 - 4.0 * std::abs(p - 0.5);
    case Wave::sine:
        return std::sin(kTwoPi * p);
    case Wave::saw:
        return 2.0 * p - 1.0 - blep(p, dt);
    case Wave::noise:
        return noise(n, seed);
    }
    return 0;
}

// Attack, decay to the sustain level while held, then release to silence.
double adsr(const Instrument& in, double t, double gate) {
    auto held = [&](double at) {
        // A zero attack or decay makes its test false, so neither division ever sees a zero. With
        // attack 0.01, decay 0.1 and sustain 0.7, the level at 0.06 s is 1 - 0.3 * 0.5 = 0.85.
        if (at < in.attack) return at / in.attack;
        if (at < in.attack + in.decay) return 1 - (1 - in.sustain) * (at - in.attack) / in.decay;
        return in.sustain;
    };
    if (t < gate) return held(t);
    if (in.release <= 0) return 0;
    // The release falls from the level reached at the gate, not from the sustain level. A note let
    // go halfway up its attack fades from 0.5, so there is no click.
    return held(gate) * std::max(0.0, 1 - (t - gate) / in.release);
}

double drum_value(unsigned drums, double t, std::uint32_t n, std::uint32_t seed) {
    double v = 0;
    for (const DrumSound& d : kDrums) {
        // Drums struck together are summed, and each drops out at its own time: in K+H the hat
        // ends at 0.06 s while the kick rings on to 0.32 s.
        if (!(drums & d.drum) || t >= d.seconds) continue;
        // The smallest of three wins: full level, a fade to zero over the last kDrumFade seconds,
        // and a rise from zero over the first half millisecond. Both ends therefore meet silence
        // without a click.
        double fade = std::min({1.0, (d.seconds - t) / kDrumFade, t / 0.0005});
        double s = 0;
        switch (d.drum) {
        case Drum::kick: {
            // A sine whose pitch drops, its phase the integral of that fall.
            double phase =
                kKickLow * t + (kKickHigh - kKickLow) * kKickFall * (1 - std::exp(-t / kKickFall));
            // The falling sine is the drum's body; the noise, gone within a few milliseconds, is
            // the click of the beater.
            s = std::sin(kTwoPi * phase) * std::exp(-t / 0.12) +
                0.5 * noise(n, seed) * std::exp(-t / 0.0015);
            break;
        }
        case Drum::snare:
            // Adding neighbouring noise values dulls the highs, the opposite of the hats'
            // difference below. A short tone gives the drum its pitch.
            s = 0.6 * (noise(n, seed) + noise(n + 1, seed)) * std::exp(-t / 0.06) +
                0.6 * std::sin(kTwoPi * kSnareTone * t) * std::exp(-t / 0.04);
            break;
        case Drum::hat:
        case Drum::open_hat:
            // The difference of white noise: its highs, without the body.
            s = 0.5 * (noise(n + 1, seed) - noise(n, seed)) *
                std::exp(-t / (d.drum == Drum::hat ? 0.015 : 0.09));
            break;
        }
        v += d.level * s * fade;
    }
    return v;
}

// ---- reading ----

struct Fault {
    // Holds only what is wrong. LineReader knows neither file nor section, so read_score_ini
    // catches this and adds them.
    std::string what;
};

int semitone(char letter) {
    // Semitones above C within one octave. The letter must be A to G, which pitch_freq checks
    // first, as it is used as an index.
    constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    return kSteps[letter - 'A'];
}

bool parse_whole(std::string_view s, int& out) {
    // Four digits at most keep the sum at 9999 or below, so it cannot overflow. Signs, spaces and
    // empty text are refused.
    if (s.empty() || s.size() > 4) return false;
    out = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

double pitch_freq(std::string_view pitch) {
    // 0 stands for a pitch that cannot be read; a real pitch is always above it.
    if (pitch.empty() || pitch[0] < 'A' || pitch[0] > 'G') return 0;
    int step = semitone(pitch[0]);
    pitch.remove_prefix(1);
    if (!pitch.empty() && (pitch[0] == '#' || pitch[0] == 'b')) {
        step += pitch[0] == '#' ? 1 : -1;
        pitch.remove_prefix(1);
    }
    int octave = 0;
    if (!parse_whole(pitch, octave) || octave > 9) return 0;
    // Numbers the semitones so that A4 is 69, which is 440 Hz. C5 gives 12 * 6 + 0 - 69 = 3 steps
    // up, about 523.25 Hz; Cb4 steps below C4 and gives the same pitch as B3.
    return 440.0 * std::pow(2.0, (12 * (octave + 1) + step - 69) / 12.0);
}

} // namespace

// Adds to what `out` already holds and may leave it half filled on failure, so pass a fresh note
// and drop it when this returns false.
bool parse_note_token(std::string_view token, bool drums, ScoreNote& out) {
    auto slash = token.find('/');
    if (slash == std::string_view::npos) return false;
    std::string_view len = token.substr(slash + 1);
    bool dotted = !len.empty() && len.back() == '.';
    if (dotted) len.remove_suffix(1);
    int div = 0;
    if (!parse_whole(len, div) || div < 1 || div > kMaxNoteDivision) return false;
    // "E4+G4/4." gives 1.5 / 4 = 0.375 whole notes.
    out.length = (dotted ? 1.5 : 1.0) / div;
    std::string_view body = token.substr(0, slash);
    // A rest sets only the length. LineReader tells it from a sounding note by its lack of pitches
    // and drums.
    if (body == "R") return true;
    while (!body.empty()) {
        auto plus = body.find('+');
        std::string_view part = body.substr(0, plus);
        if (drums) {
            auto it = std::find_if(std::begin(kDrums), std::end(kDrums), [&](const DrumSound& d) {
                return part.size() == 1 && part[0] == d.letter;
            });
            if (it == std::end(kDrums)) return false;
            out.drums |= it->drum;
        } else {
            double f = pitch_freq(part);
            if (f <= 0) return false;
            out.freqs.push_back(f);
        }
        if (plus == std::string_view::npos) break;
        body.remove_prefix(plus + 1);
        // A '+' with nothing after it, as in "E4+/8", is an error and not a chord of one.
        if (body.empty()) return false;
    }
    return true;
}

namespace {

// One voice's line of a section, groups expanded, from `at` whole notes.
class LineReader {
  public:
    LineReader(std::size_t voice, bool drums, double max_length)
        : voice_(voice), drums_(drums), max_(max_length) {}

    double read(const std::string& text, std::vector<ScoreNote>& notes) {
        std::string spaced;
        for (char c : text) {
            // Spaces are put around '(' and '|' but only before ')', so that ")x3" stays one
            // token. "(C5/8 E5/8)x3|" becomes "(", "C5/8", "E5/8", ")x3" and "|".
            if (c == '(' || c == ')' || c == '|') spaced += ' ';
            spaced += c;
            if (c == '(' || c == '|') spaced += ' ';
        }
        std::istringstream words(spaced);
        std::vector<std::string> tokens;
        for (std::string t; words >> t;)
            tokens.push_back(t);
        // The token index and the time are shared by every level of group() through references, so
        // a nested group leaves off exactly where its caller goes on.
        std::size_t i = 0;
        double at = 0;
        group(tokens, i, at, notes, 0);
        if (i != tokens.size()) throw Fault{"')' without '('"};
        return at;
    }

  private:
    // Reads tokens until they run out or a ')' closes this level. The ')' token is left unread for
    // the caller, which needs its repeat count.
    void group(const std::vector<std::string>& tokens, std::size_t& i, double& at,
               std::vector<ScoreNote>& notes, int depth) {
        while (i < tokens.size()) {
            const std::string& t = tokens[i];
            if (t == "(") {
                if (depth == kMaxNesting)
                    throw Fault{"groups nest over " + std::to_string(kMaxNesting) + " deep"};
                ++i;
                std::size_t first = notes.size();
                double from = at;
                group(tokens, i, at, notes, depth + 1);
                if (i >= tokens.size()) throw Fault{"'(' without ')'"};
                int times = 0;
                const std::string& close = tokens[i++];
                if (close.size() < 3 || close[1] != 'x' ||
                    !parse_whole(std::string_view(close).substr(2), times) || times < 1 ||
                    times > kMaxRepeat)
                    throw Fault{"a group ends ')xN' with N from 1 to " +
                                std::to_string(kMaxRepeat) + ", not '" + close + "'"};
                double span = at - from;
                // Checked before any copying. As no note is shorter than 1/64, the length limit
                // also bounds how many notes nested repeats can make.
                if (from + span * times > max_ + kEpsilon) throw Fault{"the line is too long"};
                // Fixed before the loop because the copies are added to the same vector; only the
                // first pass may be copied.
                std::size_t last = notes.size();
                for (int k = 1; k < times; ++k)
                    for (std::size_t j = first; j < last; ++j) {
                        // A copy, not a reference: push_back may move the vector's storage. For a
                        // group of span 0.25 played three times, the copies start 0.25 and 0.5
                        // later.
                        ScoreNote copy = notes[j];
                        copy.start += span * k;
                        notes.push_back(std::move(copy));
                    }
                at = from + span * times;
            } else if (t[0] == ')') {
                if (depth == 0) throw Fault{"')' without '('"};
                return;
            } else if (t == "|") {
                // Time is in whole notes, so a bar is one whole note long and a bar line must fall
                // on a whole number. The tolerance takes in the rounding of dotted notes.
                double bars = at;
                if (std::abs(bars - std::round(bars)) > kEpsilon)
                    throw Fault{"a bar line falls inside bar " +
                                std::to_string(int(std::floor(bars)) + 1)};
                ++i;
            } else {
                ScoreNote n;
                if (!parse_note_token(t, drums_, n)) throw Fault{"bad note '" + t + "'"};
                n.voice = voice_;
                n.start = at;
                at += n.length;
                if (at > max_ + kEpsilon) throw Fault{"the line is too long"};
                // A rest moves the time on but is not stored, since it has nothing to render.
                if (n.drums || !n.freqs.empty()) notes.push_back(std::move(n));
                ++i;
            }
        }
    }

    std::size_t voice_;
    bool drums_;
    double max_;
};

// Stream output drops needless zeros, so a message says 1.5 and not 1.500000.
std::string whole_notes(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

} // namespace

static Score read_score_ini(const IniFile& ini, const std::filesystem::path& file,
                            double max_seconds);

Score read_score_file(const std::filesystem::path& file, double max_seconds) {
    return read_score_ini(IniFile::load(file), file, max_seconds);
}

Score read_score_text(const std::string& text, const std::filesystem::path& file,
                      double max_seconds) {
    return read_score_ini(IniFile::parse(text), file, max_seconds);
}

static Score read_score_ini(const IniFile& ini, const std::filesystem::path& file,
                            double max_seconds) {
    if (!ini.loaded()) throw AssetError(file.string() + ": cannot read score");
    // The sound takes its name from the file's stem; every error below carries it.
    std::string where = file.string() + ": sound " + file.stem().string();
    auto fail = [&](const std::string& section, const std::string& what) {
        // Never returns. The code after a call counts on that, such as the use of *v in `number`.
        throw AssetError(where + ": [" + section + "]: " + what);
    };
    auto number = [&](const std::string& section, const std::string& key, const std::string& text,
                      double lo, double hi) {
        auto v = IniFile::parse_real(text);
        if (!v || !std::isfinite(*v) || *v < lo || *v > hi) {
            std::ostringstream m;
            m << key << " must be a number from " << lo << " to " << hi;
            fail(section, m.str());
        }
        return *v;
    };

    Score score;
    std::vector<std::string> order;
    std::map<std::string, std::size_t> voice_index;
    std::vector<std::string> section_names;
    for (const std::string& section : ini.sections()) {
        if (section.rfind("section ", 0) == 0) {
            // Set aside until every voice is known, so a voice may be declared after a section
            // that uses it.
            section_names.push_back(section);
            continue;
        }
        if (section == "score") {
            for (const auto& [key, value] : ini.entries(section)) {
                if (key == "tempo") {
                    score.tempo = number(section, key, value, 20, 400);
                } else if (key == "volume") {
                    score.volume = number(section, key, value, 0, 1);
                } else if (key == "loop") {
                    if (value != "yes" && value != "no") fail(section, "loop must be yes or no");
                    score.loop = value == "yes";
                } else if (key == "order") {
                    std::istringstream words(value);
                    for (std::string w; words >> w;)
                        order.push_back(w);
                } else {
                    fail(section, "unknown key '" + key + "'");
                }
            }
            continue;
        }
        Instrument in;
        in.wave = Wave::square;
        for (const auto& [key, value] : ini.entries(section)) {
            if (key == "wave") {
                if (value == "drums") {
                    in.drums = true;
                } else if (auto w = wave_named(value)) {
                    in.wave = *w;
                } else {
                    fail(section, "wave must be square, triangle, sine, saw, noise or drums");
                }
            } else if (key == "attack") {
                in.attack = number(section, key, value, 0, 4);
            } else if (key == "decay") {
                in.decay = number(section, key, value, 0, 4);
            } else if (key == "sustain") {
                in.sustain = number(section, key, value, 0, 1);
            } else if (key == "release") {
                in.release = number(section, key, value, 0, 4);
            } else if (key == "volume") {
                in.volume = number(section, key, value, 0, 1);
            } else if (key == "vibrato") {
                in.vibrato = number(section, key, value, 0, 2);
            } else if (key == "vibrato_rate") {
                in.vibrato_rate = number(section, key, value, 0.1, 20);
            } else {
                fail(section, "unknown key '" + key + "'");
            }
        }
        // A voice's index is its place in score.voices; notes carry this index and not the name.
        voice_index[section] = score.voices.size();
        score.voices.push_back(in);
    }
    if (order.empty()) fail("score", "order names no section");

    // Each section's notes, from its own start; every voice as long as the others.
    double max_length = max_seconds * score.tempo / 240;
    std::map<std::string, std::pair<double, std::vector<ScoreNote>>> sections;
    for (const std::string& section : section_names) {
        std::map<std::size_t, std::string> lines;
        for (const auto& [key, value] : ini.entries(section)) {
            // Keys are cut at the first dot, so "lead" and "lead.2" both belong to lead and are
            // joined below into one line.
            std::string voice = key.substr(0, key.find('.'));
            auto it = voice_index.find(voice);
            if (it == voice_index.end()) fail(section, "no voice named '" + voice + "'");
            lines[it->second] += " " + value;
        }
        // "section " is 8 characters, so the rest is the name that the order uses. A section
        // without lines still gets an entry, of length 0.
        auto& [length, notes] = sections[section.substr(8)];
        std::string first;
        for (const auto& [voice, line] : lines) {
            const std::string& name =
                std::find_if(voice_index.begin(), voice_index.end(),
                             [&voice = voice](const auto& v) { return v.second == voice; })
                    ->first;
            double len = 0;
            try {
                len = LineReader(voice, score.voices[voice].drums, max_length).read(line, notes);
            } catch (const Fault& f) {
                fail(section, name + ": " + f.what);
            }
            // The first voice read sets the section's length and the others must match it.
            // Otherwise the next section would start early for some voices.
            if (first.empty()) {
                first = name;
                length = len;
            } else if (std::abs(len - length) > kEpsilon) {
                fail(section, name + " lasts " + whole_notes(len) + " whole notes but " + first +
                                  " lasts " + whole_notes(length));
            }
        }
    }

    for (const std::string& name : order) {
        auto it = sections.find(name);
        if (it == sections.end()) fail("score", "order names no section '" + name + "'");
        const auto& [length, notes] = it->second;
        // Taken by value, since an order such as "A A B" uses the same section again and its notes
        // must keep their own start times.
        for (ScoreNote n : notes) {
            n.start += score.length;
            score.notes.push_back(std::move(n));
        }
        score.length += length;
        if (score.length > max_length + kEpsilon) {
            std::ostringstream m;
            m << "the piece lasts over " << max_seconds << " s";
            fail("score", m.str());
        }
    }
    if (score.length <= 0) fail("score", "the piece is empty");
    return score;
}

ScoreRender::ScoreRender(std::shared_ptr<const Score> score_ptr, int rate)
    : score_(std::move(score_ptr)), rate_(rate) {
    const Score& score = *score_;
    // At tempo 120 and 44100 samples per second this is 88200, so a 1/8 note holds for 11025
    // samples.
    double whole = 240 / score.tempo * rate; // samples per whole note
    std::size_t end = 0;
    for (const ScoreNote& n : score.notes) {
        const Instrument& in = score.voices[n.voice];
        Hit h;
        // Hits point into the Score instead of copying from it. score_ keeps it alive and const,
        // so the pointers stay good.
        h.instrument = &in;
        h.note = &n;
        h.start = static_cast<std::size_t>(std::llround(n.start * whole));
        h.gate = static_cast<std::size_t>(std::llround(n.length * whole));
        double tail = 0;
        if (in.drums) {
            for (const DrumSound& d : kDrums)
                if (n.drums & d.drum) tail = std::max(tail, d.seconds);
            // A drum rings for its full time whatever length is written: K/64 still sounds for
            // 0.32 s. The written length only places the next note.
            h.gate = 0;
        } else {
            tail = in.release;
        }
        h.span = h.gate + static_cast<std::size_t>(std::ceil(tail * rate));
        end = std::max(end, h.start + h.span);
        hits_.push_back(h);
    }
    // A loop lasts exactly one pass, with the tails beyond it left to render() to wrap. Any other
    // piece runs until its last tail has ended.
    size_ = score.loop ? static_cast<std::size_t>(std::llround(score.length * whole)) : end;
}

void ScoreRender::add(const Hit& h, std::int64_t from, std::int64_t count, std::int64_t offset,
                      float* out) const {
    // The hit's samples [start, start + span), moved back by `offset`.
    std::int64_t s = std::int64_t(h.start) - offset, e = s + std::int64_t(h.span);
    std::int64_t a = std::max(s, from), b = std::min(e, from + count);
    const Instrument& in = *h.instrument;
    const ScoreNote& n = *h.note;
    double gate = double(h.gate) / rate_;
    // Taken from the hit's start, so its noise is the same in every slice and a wrapped tail
    // carries on the same noise.
    std::uint32_t seed = static_cast<std::uint32_t>(h.start * 2654435761u);
    double volume = in.volume * score_->volume;
    // The vibrato's reach as a share of the frequency: 1 semitone gives about 0.059.
    double depth = std::pow(2.0, in.vibrato / 12) - 1;
    for (std::int64_t i = a; i < b; ++i) {
        auto k = static_cast<std::uint32_t>(i - s);
        double t = double(k) / rate_;
        double v = 0;
        if (in.drums) {
            v = drum_value(n.drums, t, k, seed);
        } else {
            double env = adsr(in, t, gate);
            if (env <= 0) continue;
            // The phase integrates the vibrato's swing, so slices join exactly.
            double swing = depth > 0 ? depth * (1 - std::cos(kTwoPi * in.vibrato_rate * t)) /
                                           (kTwoPi * in.vibrato_rate)
                                     : 0;
            for (double f : n.freqs) {
                double cycles = f * (t + swing);
                double p = cycles - std::floor(cycles);
                v += env * wave_value(in.wave, p, f / rate_, k, seed);
            }
        }
        out[i - from] += static_cast<float>(v * volume);
    }
}

void ScoreRender::render(std::size_t from, std::size_t count, float* out) const {
    // The whole buffer is cleared first, because add() mixes into it and because samples past the
    // piece's end must be silence.
    std::fill(out, out + count, 0.0f);
    if (from >= size_) return;
    count = std::min(count, size_ - from);
    auto a = std::int64_t(from), n = std::int64_t(count);
    for (const Hit& h : hits_) {
        add(h, a, n, 0, out);
        // A loop's last tails sound again at its start.
        if (score_->loop && h.start + h.span > size_) add(h, a, n, std::int64_t(size_), out);
    }
}

} // namespace rt
