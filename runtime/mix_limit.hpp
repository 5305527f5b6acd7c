#pragma once
// The curve every platform puts on its final mix. A sum of sounds may pass
// full scale; the curve leaves everything up to the threshold as it is (no
// single sound of the game reaches it) and bends what lies above towards full
// scale, which it never reaches. It looks at one sample at a time, so it
// needs no look-ahead and adds no delay.

#include <cstdint>
#include <vector>

namespace rt {

inline constexpr float kMixThreshold = 0.8f;

float mix_limit(float x);

// The curve sampled for a wave shaper fed the mix scaled by 1 / `range`:
// point i of `points` is the limit at range * (2 i / (points - 1) - 1).
std::vector<float> mix_limit_table(float range, int points);

// A sample in -1..1 as 16 bits, as a WAV image of the game's sounds holds it.
std::int16_t sample_s16(float x);

} // namespace rt
