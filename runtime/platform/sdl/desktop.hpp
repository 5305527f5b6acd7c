#pragma once
// The desktop platform on SDL2: a window showing the room letterboxed at any
// size, the mouse and touch as the pointer, keys, sound, opening web pages,
// and a run loop that keeps the game at its room speed.

#include "runtime/app_info.hpp"
#include "runtime/asset_files.hpp"
#include "runtime/engine.hpp"
#include "runtime/platform/window/layout.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace rt::sdl {

using window::Letterbox;
using window::Point;
using window::Size;

class Desktop {
  public:
    // Opens a window titled and sized for `app`'s room and the sound device
    // (`audio_chunk` sample frames per buffer) and makes every picture, font
    // and sound (sprites as already read into `sprites`, the fonts and sounds
    // from `files`). Throws AssetError naming a missing or malformed file,
    // std::runtime_error when there is no display.
    Desktop(const AssetFiles& files, const SpriteBank& sprites, const AppInfo& app,
            int audio_chunk);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // The player's files are kept in the user's data folder for the game.
    Platform platform(AdsService& ads);

    // Runs frames until the game ends, the window is closed or, when
    // max_frames is above 0, that many frames have run: at the room speed, or
    // unpaced back to back, each drawn (for tests and measuring).
    enum class Pacing { paced, unpaced };
    void run(Engine& engine, std::uint64_t max_frames = 0, Pacing pacing = Pacing::paced);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace rt::sdl
