// The desktop's sound: the device pulls the game's mixer, a long piece is
// rendered as it plays, and a room's request to loop it, or to stop it, made
// as the game starts, holds.
#include "platform_test_files.hpp"
#include "runtime/platform/sdl/audio.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;

std::vector<rt::SoundRecipe> a_long_piece(const test::ScratchDir& dir) {
    dir.write("fx.ini", "[snd_fx]\nwave = sine\nduration = 0.1\n");
    dir.write("scores/snd_piece.ini",
              "[score]\ntempo = 60\nloop = yes\norder = A\n[lead]\nwave = saw\n"
              "[section A]\nlead = (C4/4 E4/4 G4/4 C5/4)x8\n");
    return rt::read_sounds(dir.path);
}

template <class Done> bool wait_for(Done done) {
    for (auto until = std::chrono::steady_clock::now() + 20s;
         std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(5ms))
        if (done()) return true;
    return false;
}

TEST(PlatformAudio, PieceAskedForBeforeItIsMadeLoopsOrStaysStoppedWhenReady) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::ScratchDir dir("audio");
    auto sounds = a_long_piece(dir);
    {
        rt::sdl::SdlAudio audio(sounds, 1024);
        if (audio.silent()) GTEST_SKIP() << "no dummy sound device";
        EXPECT_TRUE(audio.made("snd_fx")); // short sounds are ready at once
        audio.play("snd_fx");
        EXPECT_TRUE(audio.playing("snd_fx"));
        EXPECT_TRUE(wait_for([&] { return !audio.playing("snd_fx"); })); // played out
        audio.loop("snd_piece");
        EXPECT_TRUE(wait_for([&] { return audio.playing("snd_piece"); }));
    }
    {
        rt::sdl::SdlAudio audio(sounds, 1024);
        audio.loop("snd_piece");
        audio.stop("snd_piece");
        ASSERT_TRUE(wait_for([&] { return audio.made("snd_piece"); }));
        EXPECT_FALSE(audio.playing("snd_piece"));
    }
}

} // namespace
