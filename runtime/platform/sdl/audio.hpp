#pragma once
// Sound through SDL2_mixer's device: every sound of the manifests
// synthesized and mixed by the game's own mixer (so the sum goes through the
// mix limit before it becomes 16 bits), which the device pulls from. The
// effects are made at start-up (a few milliseconds); a piece (the music) is
// rendered as the device pulls it, so it is ready at once and never held whole.
// Without an audio device the game runs silent.

#include "runtime/mixer.hpp"
#include "runtime/platform.hpp"
#include "runtime/synth.hpp"

#include <string>
#include <vector>

namespace rt::sdl {

class SdlAudio : public Audio {
  public:
    static constexpr int kRate = 44100;

    SdlAudio(const std::vector<SoundRecipe>& sounds, int chunk_size);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(const std::string& sound) override;
    void loop(const std::string& sound) override;
    void stop(const std::string& sound) override;
    bool silent() const { return !open_; }
    bool made(const std::string& sound);    // it can be played
    bool playing(const std::string& sound); // on some voice now

  private:
    bool open_ = false;
    Mixer mixer_;
};

} // namespace rt::sdl
