#pragma once
// Sounds made from a few numbers in the sound manifests (one section per
// sound): a wave with a pitch sweep and an envelope, or a tune of notes. It
// needs no platform, so every platform that plays samples makes them here.
//   wave = square | triangle | sine | saw | noise
//   freq = 440   freq_end = 110   duration = 0.25   attack = 0.01   volume = 0.6
//   notes = C5/8 E5/8 G5/4 R/8 ...   tempo = 120   (R is a rest, /N a 1/N note)
//   curve = 2   (how the fall bends: 1 straight, higher falls away sooner)
//   body_freq = 70   body_freq_end = 30   body_duration = 0.3   body_volume = 0.5
//                    (a low sine under the sound: an explosion's thump)
// A piece for several voices is a file of its own in the scores/ folder beside
// the manifests, named after its sound (see synth_score.hpp).

#include "runtime/asset_error.hpp"
#include "runtime/synth_score.hpp"
#include "runtime/wave.hpp"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The longest a sound may last, so a manifest cannot ask for gigabytes.
inline constexpr double kMaxSoundSeconds = 240;

struct Note {
    double freq = 0;   // Hz; 0 for a rest
    double length = 0; // in whole notes
};

struct SoundRecipe {
    std::string name;
    Wave wave = Wave::square;
    double freq = 440, freq_end = 440; // Hz, swept exponentially over the sound
    double duration = 0.2;             // seconds (a tune's length comes from its notes)
    double attack = 0.01;              // seconds to full volume
    double volume = 0.5;               // 0..1
    std::vector<Note> notes;           // a tune when not empty
    double tempo = 120;                // quarter notes per minute
    double curve = 1;                  // the fall's bend after the attack
    double body_freq = 0, body_freq_end = 0, body_duration = 0, body_volume = 0;
    std::shared_ptr<const Score> score; // a piece for several voices when set
};

// The manifests (*.ini in `dir`) and the pieces (*.ini in dir/scores), each
// sorted by name. Throws AssetError when `dir` is missing.
struct SoundFiles {
    std::vector<std::filesystem::path> manifests, scores;
};
SoundFiles sound_files(const std::filesystem::path& dir);

// Every sound of every manifest, in file then section order, then every piece. Throws
// AssetError naming the file and the sound for a malformed one.
std::vector<SoundRecipe> read_sounds(const std::filesystem::path& dir);
std::vector<SoundRecipe> read_sound_file(const std::filesystem::path& file);
// The same for a manifest's text, as if read from `file`.
std::vector<SoundRecipe> read_sound_text(const std::string& text,
                                         const std::filesystem::path& file);

// Mono samples in -1..1 at `rate` samples per second; a piece all at once
// (ScoreRender makes one a slice at a time).
std::vector<float> synthesize(const SoundRecipe& recipe, int rate);

// The size of a 16-bit mono WAV image of `samples` samples; throws AssetError
// past what a WAV's 32-bit sizes (and a 2 GB buffer) can hold.
std::size_t wav_size(std::size_t samples);
// The samples as a 16-bit mono WAV file image.
std::string wav_image(const std::vector<float>& samples, int rate);

} // namespace rt
