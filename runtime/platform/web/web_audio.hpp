#pragma once
// The synthesizer's samples played through WebAudio. Sounds are made a few at
// a time between frames, after the first one is drawn, so making them never
// holds up the start; a loop asked for before its sound exists starts when it
// does. The page keeps the audio context held until the first touch.

#include "runtime/platform.hpp"
#include "runtime/synth.hpp"

#include <cstddef>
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
    std::vector<SoundRecipe> sounds_;
    std::size_t made_ = 0;
    int rate_;
};

} // namespace rt::web
