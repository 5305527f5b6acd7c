#pragma once
// Sound through SDL2_mixer: every sound of the manifests synthesized into a
// chunk. Short ones are made at start-up; long pieces (the music) on a thread
// of their own, so the first frame does not wait for them, and a piece asked
// to loop before it is ready starts when it is. Without an audio device the
// game runs silent.

#include "runtime/platform.hpp"
#include "runtime/synth.hpp"

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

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
    bool made(const std::string& sound);    // its chunk exists (a piece's, once rendered)
    bool playing(const std::string& sound); // on some channel now

  private:
    void start(const std::string& sound, int loops);
    void render_late(std::vector<SoundRecipe> pieces);

    bool open_ = false;
    std::mutex mutex_; // guards the two below, which the render thread fills
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> waiting_loops_; // pieces asked to loop before they were made
    std::atomic<bool> quitting_ = false;
    std::thread render_;
};

} // namespace rt::sdl
