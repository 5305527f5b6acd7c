#pragma once
// Sound through SDL2_mixer: every sound of the manifests synthesized into a
// chunk at start-up. Without an audio device the game runs silent.

#include "runtime/platform.hpp"
#include "runtime/synth.hpp"

#include <string>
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

  private:
    void start(const std::string& sound, int loops);

    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

} // namespace rt::sdl
