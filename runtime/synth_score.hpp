#pragma once
// A piece for several voices, written as text (one INI file per piece):
//
//   [score]      tempo = 140   volume = 1   loop = yes   order = intro A A B ...
//   [lead]       a voice and its instrument:
//                wave = square | triangle | sine | saw | noise | drums
//                attack, decay (s)   sustain (0..1)   release (s)   volume (0..1)
//                vibrato (semitones)   vibrato_rate (Hz)
//   [section A]  one line of notes per voice: lead = E5/8 G5/4. | B5/2 ...
//                (a key "lead.2" continues "lead"; a voice left out rests)
//
// A note is a pitch (C5, F#4, Bb3), a chord (E4+G4+B4) or a rest (R), then /N
// for a 1/N note, a dot for half as long again. A drums voice plays K (kick),
// S (snare), H (hat) and O (open hat), alone or together (K+H/8). "|" marks a
// bar line and must fall on one; "( ... )xN" plays a group N times.
//
// A looping piece wraps the tails of its last notes into its start, so the
// loop has no seam.

#include "runtime/asset_error.hpp"
#include "runtime/wave.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {

enum Drum : unsigned { kick = 1, snare = 2, hat = 4, open_hat = 8 };

struct Instrument {
    bool drums = false;
    Wave wave{};
    double attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.05; // seconds, level
    double volume = 0.3;
    double vibrato = 0, vibrato_rate = 5; // semitones, Hz
};

struct ScoreNote {
    std::size_t voice = 0;
    double start = 0, length = 0; // whole notes from the start of the piece
    std::vector<double> freqs;    // Hz, one per pitch of a chord
    unsigned drums = 0;           // Drum bits
};

struct Score {
    double tempo = 120; // quarter notes per minute
    double volume = 1;  // over every voice
    bool loop = false;  // tails wrap into the start
    double length = 0;  // whole notes
    std::vector<Instrument> voices;
    std::vector<ScoreNote> notes;

    double seconds() const { return length * 240 / tempo; }
};

inline constexpr int kMaxNoteDivision = 64; // a 1/64 note is the shortest

// "E4+G4/4.", "K+H/8", "R/2": a note without its place in time, into `out`'s
// length and its pitches (or, for a drums voice, its drums).
bool parse_note_token(std::string_view token, bool drums, ScoreNote& out);

// Reads one piece; throws AssetError naming the file, the section and the fault.
Score read_score_file(const std::filesystem::path& file, double max_seconds);
// The same for a piece's text, as if read from `file`.
Score read_score_text(const std::string& text, const std::filesystem::path& file,
                      double max_seconds);

// Renders any range of a piece's samples, so a platform can make a long piece
// a slice at a time (between frames, or on a thread of its own).
class ScoreRender {
  public:
    ScoreRender(std::shared_ptr<const Score> score, int rate);

    // Samples in the piece: one pass of a loop, or up to the last tail's end.
    std::size_t size() const { return size_; }
    // Writes samples [from, from + count) of the piece into `out`.
    void render(std::size_t from, std::size_t count, float* out) const;

  private:
    struct Hit {
        std::size_t start = 0, span = 0; // samples, the tail included
        std::size_t gate = 0;            // samples the note is held
        const Instrument* instrument = nullptr;
        const ScoreNote* note = nullptr;
    };
    void add(const Hit& hit, std::int64_t from, std::int64_t count, std::int64_t offset,
             float* out) const;

    std::shared_ptr<const Score> score_;
    int rate_;
    std::size_t size_ = 0;
    std::vector<Hit> hits_;
};

} // namespace rt
