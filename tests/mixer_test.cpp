// The game's software mixer: what it keeps of the desktop's channels (loops,
// stopping a sound, a cap on voices) and the curve it puts on the sum.
#include "runtime/mix_limit.hpp"
#include "runtime/mixer.hpp"
#include "runtime/synth_score.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

std::vector<std::int16_t> pull(rt::Mixer& mixer, std::size_t frames) {
    std::vector<std::int16_t> out(frames);
    mixer.mix(out.data(), frames, 1);
    return out;
}

std::vector<std::int16_t> s16(const std::vector<float>& mix) {
    std::vector<std::int16_t> out;
    for (float x : mix)
        out.push_back(rt::sample_s16(x));
    return out;
}

TEST(Mixer, LoopsRunOnAcrossPullsAndStopEndsEveryVoiceOfASound) {
    rt::Mixer mixer;
    mixer.add("loop", {0.25f, 0.125f, 0.0f});
    mixer.add("once", {0.125f, 0.125f});
    mixer.play("loop", true);
    mixer.play("loop", true);
    mixer.play("once", false);
    mixer.play("nothing", false);
    EXPECT_EQ(pull(mixer, 4), s16({0.625f, 0.375f, 0, 0.5f}));
    EXPECT_FALSE(mixer.playing("once"));
    EXPECT_EQ(pull(mixer, 5), s16({0.25f, 0, 0.5f, 0.25f, 0}));
    mixer.stop("loop");
    EXPECT_FALSE(mixer.playing("loop"));
    EXPECT_EQ(pull(mixer, 2), s16({0, 0}));
}

// A piece is rendered as it is pulled: what comes out is its whole rendering,
// wrapping at the loop, over pulls that end anywhere.
TEST(Mixer, APieceStreamsAsItsWholeRenderingAndLoopsStopsOrEnds) {
    auto score = std::make_shared<const rt::Score>(rt::read_score_text(
        "[score]\ntempo = 240\nloop = yes\norder = A\n[lead]\nwave = saw\nvolume = 0.3\n"
        "[section A]\nlead = C5/4 E5/4 G5/4 C6/8 R/8\n",
        "snd_piece.ini", 60));
    auto piece = std::make_shared<const rt::ScoreRender>(score, 8000);
    std::vector<float> all(piece->size());
    piece->render(0, all.size(), all.data());

    rt::Mixer mixer;
    mixer.add("piece", piece);
    mixer.play("piece", true);
    std::vector<std::int16_t> got, expected;
    for (std::size_t at = 0; at < 2 * all.size() + 500; at += 1237) {
        auto part = pull(mixer, 1237);
        got.insert(got.end(), part.begin(), part.end());
    }
    for (std::size_t i = 0; i < got.size(); ++i)
        expected.push_back(rt::sample_s16(all[i % all.size()]));
    EXPECT_EQ(got, expected);
    mixer.stop("piece");
    EXPECT_FALSE(mixer.playing("piece"));
    EXPECT_EQ(pull(mixer, 3), s16({0, 0, 0}));

    mixer.play("piece", false);
    pull(mixer, all.size() - 1);
    EXPECT_TRUE(mixer.playing("piece"));
    pull(mixer, 1);
    EXPECT_FALSE(mixer.playing("piece"));
}

TEST(Mixer, NoMoreVoicesThanTheCapSoundAtOnce) {
    rt::Mixer mixer;
    mixer.add("tick", {0.01f});
    for (std::size_t i = 0; i < rt::Mixer::kVoices + 5; ++i)
        mixer.play("tick", false);
    float sum = 0;
    for (std::size_t i = 0; i < rt::Mixer::kVoices; ++i)
        sum += 0.01f;
    EXPECT_EQ(pull(mixer, 1), s16({sum}));
}

TEST(Mixer, TheLimitKeepsWhatIsUnderItsThresholdAndStaysUnderFullScale) {
    for (float x : {0.0f, 0.001f, 0.5f, 0.79f, rt::kMixThreshold})
        for (float signed_x : {x, -x})
            EXPECT_EQ(rt::mix_limit(signed_x), signed_x);
    // Smooth at the knee: the slope leaving the threshold is still 1.
    const float e = 1e-3f;
    EXPECT_NEAR((rt::mix_limit(rt::kMixThreshold + e) - rt::kMixThreshold) / e, 1.0f, 0.01f);
    // Rising all the way to the loudest sum the voices can make, never at full scale.
    float last = rt::kMixThreshold;
    for (float x = rt::kMixThreshold + 0.01f; x <= float(rt::Mixer::kVoices); x += 0.01f) {
        float y = rt::mix_limit(x);
        ASSERT_GT(y, last) << x;
        ASSERT_LT(rt::sample_s16(y), 32767) << x;
        ASSERT_EQ(rt::mix_limit(-x), -y) << x;
        last = y;
    }
}

} // namespace
