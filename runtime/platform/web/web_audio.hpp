#pragma once
// The synthesizer's samples played through WebAudio. Sounds are made a few at
// a time between frames, after the first one is drawn, and a piece of music a
// slice at a time, so making them never holds up the start or a frame; a loop
// asked for before its sound exists starts when it does. Everything plays
// through the mix limit, which the page applies as a wave shaper on its
// output. The page keeps the audio context held until the first touch.

#include "runtime/platform.hpp"
#include "runtime/synth.hpp"
#include "runtime/synth_score.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace rt::web {

class WebAudio : public Audio {
  public:
    explicit WebAudio(std::vector<SoundRecipe> sounds);

    void play(const std::string& sound) override;
    void loop(const std::string& sound) override;
    void stop(const std::string& sound) override;

    // Makes sounds until `budget_ms` has passed (at least one); true while
    // some are left to make.
    bool make_some(double budget_ms);

  private:
    struct Piece {
        std::string name;
        ScoreRender render;
        std::vector<float> samples;
        std::size_t done = 0;
    };
    // Renders a slice of the piece in hand; true once it is whole and handed over.
    bool render_slice();

    std::vector<SoundRecipe> sounds_;
    std::size_t made_ = 0;
    std::optional<Piece> piece_;
    int rate_;
};

} // namespace rt::web
