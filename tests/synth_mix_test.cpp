// Every sound of the game's own manifests, rendered and measured: none clips,
// none clicks at its ends, the music loops without a seam, the effects sit
// above the music, and the game's mixer bends a pile of them under full scale
// while one alone comes out as it always did.
#include "runtime/mix_limit.hpp"
#include "runtime/mixer.hpp"
#include "runtime/synth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace {

constexpr int kRate = 44100;
constexpr float kNearZero = 0.01f;

struct Rendered {
    std::vector<float> samples;
    float peak = 0;
    bool loops = false;
};

// Rendered once for every test here: the music takes a fraction of a second.
const std::map<std::string, Rendered>& game_sounds() {
    static const std::map<std::string, Rendered> sounds = [] {
        std::map<std::string, Rendered> out;
        for (const rt::SoundRecipe& recipe :
             rt::read_sounds(std::filesystem::path(SKIES_SOURCE_DIR) / "assets" / "sounds")) {
            Rendered r;
            r.samples = rt::synthesize(recipe, kRate);
            for (float s : r.samples)
                r.peak = std::max(r.peak, std::abs(s));
            r.loops = recipe.score && recipe.score->loop;
            out[recipe.name] = std::move(r);
        }
        return out;
    }();
    return sounds;
}

// A step between neighbouring samples that the piece itself often takes.
float usual_step(const std::vector<float>& s) {
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.size(); ++i)
        steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    return steps[steps.size() * 99 / 100];
}

TEST(SoundMix, NoSoundClipsOrClicksAndTheMusicLoopsWithoutASeam) {
    ASSERT_FALSE(game_sounds().empty());
    for (const auto& [name, r] : game_sounds()) {
        ASSERT_FALSE(r.samples.empty()) << name;
        EXPECT_LT(r.peak, 0.9f) << name;
        if (r.loops) {
            float seam = std::abs(r.samples.front() - r.samples.back());
            EXPECT_LE(seam, usual_step(r.samples)) << name;
        } else {
            EXPECT_LT(std::abs(r.samples.front()), kNearZero) << name;
            EXPECT_LT(std::abs(r.samples.back()), kNearZero) << name;
        }
    }
}

TEST(SoundMix, MusicIsALongPieceUnderTheEffects) {
    const auto& sounds = game_sounds();
    const Rendered& music = sounds.at("snd_bg");
    EXPECT_TRUE(music.loops);
    EXPECT_GE(music.samples.size(), std::size_t(90 * kRate));
    float loudest = 0;
    for (const auto& [name, r] : sounds)
        if (name != "snd_bg") loudest = std::max(loudest, r.peak);
    // The loudest effect over the music's loudest moment still does not clip.
    EXPECT_LT(music.peak + loudest, 1.0f);
    for (const char* effect : {"snd_hit", "snd_Explosion1", "snd_Explosion2", "snd_procentaj50"})
        EXPECT_GT(sounds.at(effect).peak, music.peak * 1.3f) << effect;
    // The click is short and the softest effect.
    const Rendered& click = sounds.at("snd__click");
    EXPECT_LE(click.samples.size(), std::size_t(0.05 * kRate));
    for (const auto& [name, r] : sounds) {
        if (name != "snd__click" && name != "snd_bg") {
            EXPECT_LT(click.peak, r.peak) << name;
        }
    }
}

// Energy below 150 Hz against all of it, by a one-pole low-pass.
double low_share(const std::vector<float>& s) {
    double low = 0, all = 0, y = 0;
    const double a = 1 - std::exp(-2 * 3.14159265 * 150.0 / kRate);
    for (float x : s) {
        y += a * (x - y);
        low += y * y;
        all += double(x) * x;
    }
    return low / all;
}

TEST(SoundMix, ExplosionsHaveBodyAndThePlanesHitIsNotAnEnemys) {
    const auto& sounds = game_sounds();
    for (const char* boom : {"snd_Explosion1", "snd_Explosion2"})
        EXPECT_GT(low_share(sounds.at(boom).samples), 0.25) << boom;
    // The enemy's hit is a noise burst; the plane's a pitched buzz, and the
    // two differ in length and colour.
    const auto& hit = sounds.at("snd_hit").samples;
    const auto& enemy = sounds.at("snd_Explosion1").samples;
    EXPECT_NE(hit.size(), enemy.size());
    EXPECT_GT(std::abs(low_share(hit) - low_share(enemy)), 0.1);
}

// `frames` stereo frames of the mixer, pulled as a device does, a buffer at a time.
std::vector<std::int16_t> pull(rt::Mixer& mixer, std::size_t frames) {
    constexpr std::size_t kBuffer = 1024;
    std::vector<std::int16_t> out(frames * 2);
    for (std::size_t at = 0; at < frames; at += kBuffer)
        mixer.mix(out.data() + 2 * at, std::min(kBuffer, frames - at), 2);
    return out;
}

std::size_t loudest_at(const std::vector<float>& s) {
    auto louder = [](float a, float b) { return std::abs(a) < std::abs(b); };
    return std::size_t(std::max_element(s.begin(), s.end(), louder) - s.begin());
}

TEST(SoundMix, EightExplosionsOverTheLoudestMusicBendUnderFullScale) {
    const auto& sounds = game_sounds();
    const std::vector<float>& music = sounds.at("snd_bg").samples;
    for (const char* name : {"snd_Explosion1", "snd_Explosion2"}) {
        const std::vector<float>& boom = sounds.at(name).samples;
        // The second of music whose loudest moment meets the explosions' own.
        std::size_t from = loudest_at(music) - std::min(loudest_at(music), loudest_at(boom));
        from = std::min(from, music.size() - kRate);
        rt::Mixer mixer;
        mixer.add("second", {music.begin() + from, music.begin() + from + kRate});
        mixer.add(name, boom);
        mixer.play("second", false);
        for (int i = 0; i < 8; ++i)
            mixer.play(name, false);
        std::vector<std::int16_t> out = pull(mixer, kRate);

        float sum_peak = 0;
        int peak = 0;
        for (std::size_t i = 0; i < kRate; ++i) {
            float sum = 0.0f + music[from + i]; // in the mixer's order, so the same float
            for (int k = 0; k < 8 && i < boom.size(); ++k)
                sum += boom[i];
            sum_peak = std::max(sum_peak, std::abs(sum));
            ASSERT_EQ(out[2 * i], out[2 * i + 1]) << i;
            peak = std::max(peak, std::abs(int(out[2 * i])));
            // Below the threshold the mix is the plain sum, to the bit.
            if (std::abs(sum) <= rt::kMixThreshold) {
                ASSERT_EQ(out[2 * i], rt::sample_s16(sum)) << name << " at " << i;
            }
        }
        EXPECT_GT(sum_peak, 2.0f) << name; // far over full scale as a plain sum
        EXPECT_LT(peak, 32767) << name;    // yet no sample reaches it
        EXPECT_GT(peak, 0.95 * 32767) << name;
    }
}

TEST(SoundMix, EachSoundAloneComesOutAsItsWavImageToTheBit) {
    for (const auto& [name, r] : game_sounds()) {
        EXPECT_LT(r.peak, rt::kMixThreshold) << name; // so the limit never touches it
        rt::Mixer mixer;
        mixer.add(name, r.samples);
        mixer.play(name, false);
        std::vector<std::int16_t> out = pull(mixer, r.samples.size() + 100);
        // The 16-bit samples that the desktop's device played before the game mixed them.
        std::string wav = rt::wav_image(r.samples, kRate);
        for (std::size_t i = 0; i < r.samples.size(); ++i) {
            auto want = static_cast<std::int16_t>(std::uint8_t(wav[44 + 2 * i]) |
                                                  std::uint8_t(wav[45 + 2 * i]) << 8);
            ASSERT_EQ(out[2 * i], want) << name << " at " << i;
            ASSERT_EQ(out[2 * i + 1], want) << name << " at " << i;
        }
        for (std::size_t i = 2 * r.samples.size(); i < out.size(); ++i)
            ASSERT_EQ(out[i], 0) << name << " after its end";
        EXPECT_FALSE(mixer.playing(name)) << name;
    }
}

} // namespace
