#include "runtime/mix_limit.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

float mix_limit(float x) {
    float size = std::abs(x);
    if (!(size > kMixThreshold)) return x;
    // Above the threshold the curve keeps its slope of 1 and then flattens:
    // t + d / (1 + d / room) tends to t + room = 1 as d grows and never gets there.
    constexpr double room = 1.0 - kMixThreshold;
    double over = double(size) - kMixThreshold;
    auto bent = static_cast<float>(kMixThreshold + over / (1 + over / room));
    return x < 0 ? -bent : bent;
}

std::vector<float> mix_limit_table(float range, int points) {
    std::vector<float> out(static_cast<std::size_t>(std::max(points, 2)));
    double last = double(out.size() - 1);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = mix_limit(static_cast<float>(range * (2 * double(i) / last - 1)));
    return out;
}

std::int16_t sample_s16(float x) {
    return static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767));
}

} // namespace rt
