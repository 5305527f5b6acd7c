#pragma once
// Sounds mixed in software for a platform that takes a stream of samples:
// every voice summed as floats, the sum through the mix limit, then 16 bits.
// Overlapping sounds so bend under full scale instead of clipping, and one
// sound alone comes out exactly as its WAV image holds it. A piece is kept as
// its score and rendered as it plays, outside the lock, so the game's threads
// never wait on the synthesizer. The game's threads and the audio device's
// (the one caller of mix) may call it at once.

#include "runtime/score_stream.hpp"
#include "runtime/synth_score.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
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
    void add(const std::string& name, std::shared_ptr<const ScoreRender> piece);
    bool has(const std::string& name) const;
    // Starts the sound on a free voice; with none free, or no such sound, nothing.
    void play(const std::string& name, bool loop);
    void stop(const std::string& name); // every voice playing it
    bool playing(const std::string& name) const;

    // The next `frames` frames, each sample written to all `channels`.
    void mix(std::int16_t* out, std::size_t frames, int channels);

  private:
    struct Sound {
        std::vector<float> samples;
        std::shared_ptr<const ScoreRender> piece; // streamed when set
    };
    // A piece's voice: its place in the piece and the samples of this pull.
    struct Stream {
        explicit Stream(std::shared_ptr<const ScoreRender> piece, bool loop)
            : reader(std::move(piece), loop) {}
        ScoreStream reader;
        std::vector<float> pulled;
    };
    struct Voice {
        const Sound* sound;
        std::size_t at;
        bool loop;
        std::shared_ptr<Stream> stream;
    };
    void put(const std::string& name, Sound sound);
    void stop_locked(const Sound* sound);
    bool done(const Voice& v) const;

    mutable std::mutex mutex_;
    std::unordered_map<std::string, Sound> sounds_; // its nodes stay put
    std::vector<Voice> voices_;
    std::vector<float> sum_;
    std::vector<std::shared_ptr<Stream>> rendering_; // mix's own, between its locks
};

} // namespace rt
