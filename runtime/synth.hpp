#pragma once
// Sounds made from a few numbers in the sound manifests (one section per
// sound): a wave with a pitch sweep and an envelope, or a tune of notes. It
// needs no platform, so every platform that plays samples makes them here.
//   wave = square | triangle | sine | saw | noise
//   freq = 440   freq_end = 110   duration = 0.25   attack = 0.01   volume = 0.6
//   notes = C5/8 E5/8 G5/4 R/8 ...   tempo = 120   (R is a rest, /N a 1/N note)

#include <filesystem>
#include <string>
#include <vector>

namespace rt {

enum class Wave { square, triangle, sine, saw, noise };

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
};

// Every sound of every *.ini in `dir`, in file then section order. Throws
// AssetError naming the file and the sound for a malformed one.
std::vector<SoundRecipe> read_sounds(const std::filesystem::path& dir);
std::vector<SoundRecipe> read_sound_file(const std::filesystem::path& file);

// Mono samples in -1..1 at `rate` samples per second.
std::vector<float> synthesize(const SoundRecipe& recipe, int rate);

// The samples as a 16-bit mono WAV file image.
std::string wav_image(const std::vector<float>& samples, int rate);

} // namespace rt
