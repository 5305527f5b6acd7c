#include "runtime/platform/sdl/audio.hpp"

#include "runtime/sprite.hpp"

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

constexpr int kChannels = 32;          // sounds that may play at once
constexpr double kLateSeconds = 3;     // sounds longer than this are made off the main thread
constexpr int kSliceSamples = 1 << 15; // made at a time, so quitting need not wait for a piece

Mix_Chunk* make_chunk(const std::vector<float>& samples, const std::string& name) {
    // As a WAV image, so the mixer converts it to whatever the device took.
    std::string wav = wav_image(samples, SdlAudio::kRate);
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) std::cerr << "audio: cannot make " << name << " (" << Mix_GetError() << ")\n";
    return chunk;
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
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(SdlAudio::kRate, AUDIO_S16SYS, 2, chunk_size) == 0;
}

} // namespace

SdlAudio::SdlAudio(const std::vector<SoundRecipe>& sounds, int chunk_size) {
    if (!open_device(chunk_size)) {
        std::cerr << "audio: no sound device (" << SDL_GetError() << "); the game runs silent\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    std::vector<SoundRecipe> late;
    for (const SoundRecipe& recipe : sounds) {
        if (recipe.score && recipe.score->seconds() > kLateSeconds) {
            late.push_back(recipe);
            continue;
        }
        try {
            if (Mix_Chunk* chunk = make_chunk(synthesize(recipe, kRate), recipe.name))
                chunks_[recipe.name] = chunk;
        } catch (const AssetError& e) {
            std::cerr << "audio: " << e.what() << '\n';
        }
    }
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
        Mix_Chunk* chunk = nullptr;
        try {
            chunk = make_chunk(samples, recipe.name);
        } catch (const AssetError& e) {
            std::cerr << "audio: " << e.what() << '\n';
        }
        if (!chunk) continue;
        std::lock_guard lock(mutex_);
        chunks_[recipe.name] = chunk;
        if (waiting_loops_.erase(recipe.name)) Mix_PlayChannel(-1, chunk, -1);
    }
}

SdlAudio::~SdlAudio() {
    quitting_ = true;
    if (render_.joinable()) render_.join();
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::start(const std::string& sound, int loops) {
    std::lock_guard lock(mutex_);
    auto it = chunks_.find(sound);
    if (it != chunks_.end())
        Mix_PlayChannel(-1, it->second, loops);
    else if (loops < 0 && render_.joinable())
        waiting_loops_.insert(sound);
}

void SdlAudio::play(const std::string& sound) {
    start(sound, 0);
}
void SdlAudio::loop(const std::string& sound) {
    start(sound, -1);
}

bool SdlAudio::made(const std::string& sound) {
    std::lock_guard lock(mutex_);
    return chunks_.count(sound) > 0;
}

bool SdlAudio::playing(const std::string& sound) {
    std::lock_guard lock(mutex_);
    auto it = chunks_.find(sound);
    if (it == chunks_.end()) return false;
    for (int ch = 0; ch < kChannels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second) return true;
    return false;
}

void SdlAudio::stop(const std::string& sound) {
    std::lock_guard lock(mutex_);
    waiting_loops_.erase(sound);
    auto it = chunks_.find(sound);
    if (it == chunks_.end()) return;
    for (int ch = 0; ch < kChannels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
}

} // namespace rt::sdl
