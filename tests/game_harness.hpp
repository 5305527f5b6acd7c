#pragma once
// A headless game for scenario tests: the real rooms, sprites and sounds on
// the recording platform, with a fresh save folder per test.

#include "game/boot.hpp"
#include "game/game.hpp"
#include "game/globals.hpp"
#include "game/obj_control.hpp"
#include "game/save.hpp"
#include "runtime/engine.hpp"
#include "runtime/platform/headless/headless.hpp"
#include "runtime/platform/posix/folder_storage.hpp"

#include <atomic>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

namespace test {

// The game's asset folder, read once for every test.
inline const game::Assets& game_assets() {
    static const game::Assets assets =
        game::load_assets(std::filesystem::path(SKIES_SOURCE_DIR) / "assets", std::cerr);
    return assets;
}
inline const rt::SpriteBank& game_sprites() {
    return game_assets().sprites;
}

struct Game {
    rt::headless::HeadlessPlatform platform;
    std::filesystem::path dir = make_dir();
    rt::FolderStorage files{dir};
    std::unique_ptr<rt::Engine> engine;
    rt::Engine& e;

    // `ads`, when given, stands in for the scripted ads service.
    explicit Game(std::uint64_t seed = 1, rt::OsType os = rt::OsType::linux,
                  rt::AdsService* ads = nullptr)
        : engine(make_engine(seed, os, ads)), e(*engine) {}
    ~Game() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static std::filesystem::path make_dir() {
        static std::atomic<int> n{0};
        auto dir = std::filesystem::temp_directory_path() /
                   ("skies-game-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::create_directories(dir);
        return dir;
    }
    std::unique_ptr<rt::Engine> make_engine(std::uint64_t seed, rt::OsType os,
                                            rt::AdsService* ads) {
        platform.os = os;
        if (ads) platform.ads = ads;
        platform.storage = &files;
        return game::boot(platform.platform(), game_assets(), seed, game::Start::later);
    }
    std::filesystem::path save_file() const { return dir / game::kSaveFile; }

    // Starts the game in rm_loading (controller created, game-start event).
    void boot() { e.start(); }
    // Boots if needed and runs until the save file has loaded, so that fields
    // a test sets are not overwritten by the load.
    void boot_past_load() {
        if (!e.running()) boot();
        run(game::obj_control::kSaveLoadDelay);
    }
    // Boots if needed, then enters `room` at the end of one frame.
    void enter(const std::string& room) {
        if (!e.running()) boot();
        e.goto_room(room);
        e.frame();
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            platform.audio.frame = e.frame_number() + 1;
            e.frame();
        }
    }
    void touch(double x, double y) { e.input().set_pointer(true, x, y); }
    void lift() { e.input().set_pointer(false, 0, 0); }
    void tap(double x, double y) {
        touch(x, y);
        run(1);
        lift();
        run(1);
    }
    game::obj_control& ctl() { return game::control(e); }
    int played(const std::string& sound) const {
        return platform.audio.count(rt::headless::RecordingAudio::Call::play, sound);
    }
};

} // namespace test
