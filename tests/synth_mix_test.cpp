// Every sound of the game's own manifests, rendered and measured: none clips,
// none clicks at its ends, the music loops without a seam, and the effects
// sit above the music in one mix.
#include "runtime/synth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

} // namespace
