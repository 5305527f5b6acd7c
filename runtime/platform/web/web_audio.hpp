#pragma once
// The synthesizer's samples played through WebAudio. Effects are made a few
// at a time between frames, after the first one is drawn, so making them
// never holds up the start or a frame. A piece of music is streamed: short
// buffers rendered a little ahead of the audio clock at each frame and queued
// back to back on it, sample-exact, so no buffer of its whole length exists.
// Everything plays through the mix limit, which the page applies as a wave
// shaper on its output. The page keeps the audio context held until the
// first touch, and suspended while hidden; its clock stands still then, so
// no more than the lead is rendered.

#include "runtime/platform.hpp"
#include "runtime/score_stream.hpp"
#include "runtime/synth.hpp"
#include "runtime/synth_score.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt::web {

class WebAudio : public Audio {
  public:
    explicit WebAudio(std::vector<SoundRecipe> sounds);

    void play(const std::string& sound) override;
    void loop(const std::string& sound) override;
    void stop(const std::string& sound) override;

    // At each frame: keeps the pieces playing queued ahead of the clock, then
    // makes effects until `budget_ms` has passed (at least one); true while
    // some are left to make.
    bool tick(double budget_ms);

  private:
    struct Stream {
        std::string name;
        ScoreStream reader;
        std::int64_t next = -1; // the context's sample the next slice starts at; -1: unplaced
    };
    void start(const std::string& name, bool loop);
    // Renders slices of each stream up to the lead ahead of `clock` (seconds).
    void feed(double clock, double until_ms);

    std::vector<SoundRecipe> sounds_; // effects still to make
    std::size_t made_ = 0;
    std::map<std::string, std::shared_ptr<const ScoreRender>> pieces_;
    std::vector<Stream> streams_;
    std::vector<float> slice_;
    int rate_;
};

} // namespace rt::web
