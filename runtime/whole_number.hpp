#pragma once
// Whole numbers kept in doubles: the game's fields hold reals, so a stage, a
// weapon level or a frame read from one must be checked before it is used.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace rt {

// True when v is a finite whole number in [lo, hi].
inline bool is_whole_in(double v, double lo, double hi) {
    return std::isfinite(v) && v >= lo && v <= hi && v == std::floor(v);
}

// v as an int when it is a whole number in [lo, hi]; nothing otherwise.
inline std::optional<int> whole_in(double v, int lo, int hi) {
    if (!is_whole_in(v, lo, hi)) return std::nullopt;
    return static_cast<int>(v);
}

// The whole part of v as text, clamped to +-10^15 (where every whole double
// is still exact); not a number reads as 0.
inline std::string whole_text(double v) {
    constexpr double kMost = 1e15;
    if (std::isnan(v)) return "0";
    return std::to_string(static_cast<long long>(std::floor(std::clamp(v, -kMost, kMost))));
}

} // namespace rt
