#pragma once
// Sound through SDL2_mixer's device: every sound of the manifests
// synthesized and mixed by the game's own mixer (so the sum goes through the
// mix limit before it becomes 16 bits), which the device pulls from. Short
// sounds are made at start-up; long pieces (the music) on a thread of their
// own, so the first frame does not wait for them, and a piece asked to loop
// before it is ready starts when it is. Without an audio device the game runs
// silent.

#include "runtime/mixer.hpp"
#include "runtime/platform.hpp"
#include "runtime/synth.hpp"

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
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
    bool made(const std::string& sound);    // its samples exist (a piece's, once rendered)
    bool playing(const std::string& sound); // on some voice now

  private:
    void start(const std::string& sound, bool loop);
    void render_late(std::vector<SoundRecipe> pieces);

    bool open_ = false;
    Mixer mixer_;
    std::mutex mutex_; // held while a sound is made or started, and for the set below
    std::set<std::string> waiting_loops_; // pieces asked to loop before they were made
    std::atomic<bool> quitting_ = false;
    std::thread render_;
};

} // namespace rt::sdl
