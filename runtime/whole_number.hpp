#pragma once
// Whole numbers kept in doubles: the game's fields hold reals, so a stage, a
// weapon level or a frame read from one must be checked before it is used.

#include <cmath>
#include <optional>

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

} // namespace rt
