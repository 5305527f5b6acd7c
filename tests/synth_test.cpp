// Sounds made from the sound manifests: lengths, envelopes, pitch, tunes,
// and manifests that stop the game.
#include "platform_test_files.hpp"
#include "runtime/asset_error.hpp"
#include "runtime/synth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRate = 44100;

rt::SoundRecipe one_sound(const std::string& body) {
    test::ScratchDir dir("synth");
    auto sounds = rt::read_sound_file(dir.write("s.ini", "[snd_x]\n" + body));
    EXPECT_EQ(sounds.size(), 1u);
    return sounds.at(0);
}

// Sign changes in [from, to) seconds: twice the frequency of a plain tone.
int crossings(const std::vector<float>& s, double from, double to) {
    int n = 0;
    for (auto i = std::size_t(from * kRate) + 1; i < std::size_t(to * kRate) && i < s.size(); ++i)
        n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

float peak(const std::vector<float>& s, double from, double to) {
    float p = 0;
    for (auto i = std::size_t(from * kRate); i < std::size_t(to * kRate) && i < s.size(); ++i)
        p = std::max(p, std::abs(s[i]));
    return p;
}

TEST(PlatformSynth, SweepHasItsLengthEnvelopeAndPitch) {
    auto spec = one_sound("wave = sine\nfreq = 880\nfreq_end = 220\nduration = 1\n"
                          "attack = 0.05\nvolume = 0.6\n");
    auto s = rt::synthesize(spec, kRate);
    ASSERT_EQ(s.size(), std::size_t(kRate));
    EXPECT_LT(peak(s, 0, 0.002), 0.05f);           // rises from silence
    EXPECT_NEAR(peak(s, 0.04, 0.07), 0.6f, 0.03f); // full volume after the attack
    EXPECT_LT(peak(s, 0.99, 1.0), 0.02f);          // and falls away to nothing
    // Falling exponentially, the pitch averages 822 Hz over the first tenth and
    // 236 Hz over the last.
    EXPECT_NEAR(crossings(s, 0, 0.1), 2 * 822 * 0.1, 4);
    EXPECT_NEAR(crossings(s, 0.9, 1.0), 2 * 236 * 0.1, 4);
}

TEST(PlatformSynth, EveryWaveSoundsAndStaysInRange) {
    for (const char* wave : {"square", "triangle", "sine", "saw", "noise"}) {
        auto s = rt::synthesize(
            one_sound(std::string("wave = ") + wave + "\nfreq = 300\nduration = 0.2\nvolume = 1\n"),
            kRate);
        EXPECT_GT(peak(s, 0, 0.2), 0.5f) << wave;
        EXPECT_LE(peak(s, 0, 0.2), 1.0f) << wave;
        EXPECT_GT(crossings(s, 0, 0.2), 20) << wave;
    }
}

TEST(PlatformSynth, TunePlaysItsNotesAndRestsAtTheTempo) {
    // At 120 quarter notes a minute a whole note lasts 2 s.
    auto spec = one_sound("wave = triangle\nnotes = C5/8 R/8 A4/4\ntempo = 120\nvolume = 0.5\n");
    auto s = rt::synthesize(spec, kRate);
    ASSERT_EQ(s.size(), std::size_t(kRate)); // 0.25 + 0.25 + 0.5 s
    EXPECT_NEAR(crossings(s, 0.02, 0.22), 2 * 523.25 * 0.2, 4);
    EXPECT_EQ(peak(s, 0.25, 0.5), 0.0f);
    EXPECT_NEAR(crossings(s, 0.52, 0.92), 2 * 440 * 0.4, 4);
    EXPECT_LT(peak(s, 0.9995, 1.0), 0.01f); // ends silent, so a loop joins cleanly
}

TEST(PlatformSynth, WavImageHoldsTheSamplesAs16BitPcm) {
    std::string wav = rt::wav_image({0.0f, 1.0f, -1.0f}, kRate);
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(static_cast<unsigned char>(wav[46]) | (static_cast<unsigned char>(wav[47]) << 8),
              32767);
}

TEST(PlatformSynth, WavSizeStopsShortOfTwoGigabytes) {
    EXPECT_EQ(rt::wav_size(0), 44u);
    EXPECT_EQ(rt::wav_size(1'000'000), 2'000'044u);
    for (std::size_t samples :
         {std::size_t(0x7fffffff) / 2, std::size_t(1) << 32, std::size_t(-1) / 2, std::size_t(-1)})
        EXPECT_THROW(rt::wav_size(samples), rt::AssetError) << samples;
}

TEST(PlatformSynth, MalformedSoundNamesFileSoundAndFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"wave = kazoo\n", "wave"},
        {"freq = fast\n", "freq"},
        {"volume = 2\n", "volume"},
        {"duration = -1\n", "duration"},
        {"notes = C5/8 H2/4\n", "H2/4"},
        {"notes = C5\n", "C5"},
        {"notes = C5/0\n", "C5/0"},
        {"pitch = 3\n", "pitch"},
        {"notes = C5/128\n", "C5/128"},
        // A tempo of 1 makes each whole note four minutes long.
        {"tempo = 1\nnotes = C5/1 C5/1\n", "notes last 480 s"},
        {"body_freq = 60\n", "body"},
    };
    for (const auto& [body, fault] : cases) {
        test::ScratchDir dir("synth-bad");
        auto file = dir.write("sfx.ini", std::string("[snd_bad]\n") + body);
        try {
            rt::read_sound_file(file);
            ADD_FAILURE() << "accepted: " << body;
        } catch (const rt::AssetError& e) {
            std::string m = e.what();
            EXPECT_NE(m.find(file.string()), std::string::npos) << m;
            EXPECT_NE(m.find("snd_bad"), std::string::npos) << m;
            EXPECT_NE(m.find(fault), std::string::npos) << m;
        }
    }
}

} // namespace
