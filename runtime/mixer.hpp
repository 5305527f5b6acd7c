#pragma once
// Sounds mixed in software for a platform that takes a stream of samples:
// every voice summed as floats, the sum through the mix limit, then 16 bits.
// Overlapping sounds so bend under full scale instead of clipping, and one
// sound alone comes out exactly as its WAV image holds it. The game's threads
// and the audio device's may call it at once.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

class Mixer {
  public:
    static constexpr std::size_t kVoices = 32; // sounds that may play at once

    // A sound added again replaces the first, which stops.
    void add(const std::string& name, std::vector<float> samples);
    bool has(const std::string& name) const;
    // Starts the sound on a free voice; with none free, or no such sound, nothing.
    void play(const std::string& name, bool loop);
    void stop(const std::string& name); // every voice playing it
    bool playing(const std::string& name) const;

    // The next `frames` frames, each sample written to all `channels`.
    void mix(std::int16_t* out, std::size_t frames, int channels);

  private:
    struct Voice {
        const std::vector<float>* samples;
        std::size_t at;
        bool loop;
    };
    void stop_locked(const std::vector<float>* samples);

    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::vector<float>> sounds_; // its nodes stay put
    std::vector<Voice> voices_;
    std::vector<float> sum_;
};

} // namespace rt
