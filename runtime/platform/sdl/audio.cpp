#include "runtime/platform/sdl/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <iostream>
#ifdef __unix__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace rt::sdl {

namespace {

constexpr int kOutChannels = 2;

// The device pulls the whole mix from the game's mixer; SDL2_mixer's own
// channels, which clamp at every sound they add, stay unused.
void SDLCALL pull(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix(reinterpret_cast<std::int16_t*>(stream),
                                    std::size_t(bytes) / (2 * kOutChannels), kOutChannels);
}

// The sound libraries (ALSA's among them) write their own complaints straight
// to stderr while they look for a device; without one, we say it in one line.
class QuietStderr {
  public:
    QuietStderr() {
#ifdef __unix__
        std::fflush(stderr);
        saved_ = ::dup(2);
        int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, 2);
            ::close(null);
        }
#endif
    }
    ~QuietStderr() {
#ifdef __unix__
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
#endif
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

bool open_device(int chunk_size) {
    QuietStderr quiet;
    // Exactly the format asked for: SDL converts it to the device's own.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(SdlAudio::kRate, AUDIO_S16SYS, kOutChannels, chunk_size, nullptr,
                               0) == 0;
}

} // namespace

SdlAudio::SdlAudio(const std::vector<SoundRecipe>& sounds, int chunk_size) {
    if (!open_device(chunk_size)) {
        std::cerr << "audio: no sound device (" << SDL_GetError() << "); the game runs silent\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    for (const SoundRecipe& recipe : sounds) {
        if (recipe.score)
            mixer_.add(recipe.name, std::make_shared<const ScoreRender>(recipe.score, kRate));
        else
            mixer_.add(recipe.name, synthesize(recipe, kRate));
    }
    Mix_HookMusic(pull, &mixer_);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::play(const std::string& sound) {
    mixer_.play(sound, false);
}
void SdlAudio::loop(const std::string& sound) {
    mixer_.play(sound, true);
}

bool SdlAudio::made(const std::string& sound) {
    return mixer_.has(sound);
}

bool SdlAudio::playing(const std::string& sound) {
    return mixer_.playing(sound);
}

void SdlAudio::stop(const std::string& sound) {
    mixer_.stop(sound);
}

} // namespace rt::sdl
