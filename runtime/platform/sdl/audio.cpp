#include "runtime/platform/sdl/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#ifdef __unix__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace rt::sdl {

namespace {

constexpr double kLateSeconds = 3;     // sounds longer than this are made off the main thread
constexpr int kSliceSamples = 1 << 15; // made at a time, so quitting need not wait for a piece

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
    std::vector<SoundRecipe> late;
    for (const SoundRecipe& recipe : sounds) {
        if (recipe.score && recipe.score->seconds() > kLateSeconds) {
            late.push_back(recipe);
            continue;
        }
        mixer_.add(recipe.name, synthesize(recipe, kRate));
    }
    Mix_HookMusic(pull, &mixer_);
    if (!late.empty()) render_ = std::thread(&SdlAudio::render_late, this, std::move(late));
}

void SdlAudio::render_late(std::vector<SoundRecipe> pieces) {
    for (const SoundRecipe& recipe : pieces) {
        ScoreRender render(recipe.score, kRate);
        std::vector<float> samples(render.size());
        for (std::size_t at = 0; at < samples.size(); at += kSliceSamples) {
            if (quitting_) return;
            render.render(at, std::min<std::size_t>(kSliceSamples, samples.size() - at),
                          samples.data() + at);
        }
        std::lock_guard lock(mutex_);
        mixer_.add(recipe.name, std::move(samples));
        if (waiting_loops_.erase(recipe.name)) mixer_.play(recipe.name, true);
    }
}

SdlAudio::~SdlAudio() {
    quitting_ = true;
    if (render_.joinable()) render_.join();
    if (!open_) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::start(const std::string& sound, bool loop) {
    std::lock_guard lock(mutex_);
    if (mixer_.has(sound))
        mixer_.play(sound, loop);
    else if (loop && render_.joinable())
        waiting_loops_.insert(sound);
}

void SdlAudio::play(const std::string& sound) {
    start(sound, false);
}
void SdlAudio::loop(const std::string& sound) {
    start(sound, true);
}

bool SdlAudio::made(const std::string& sound) {
    return mixer_.has(sound);
}

bool SdlAudio::playing(const std::string& sound) {
    return mixer_.playing(sound);
}

void SdlAudio::stop(const std::string& sound) {
    std::lock_guard lock(mutex_);
    waiting_loops_.erase(sound);
    mixer_.stop(sound);
}

} // namespace rt::sdl
