/*
 * Finds a wave by its name in one constant table, so a new wave's name is added there.
 */
#include "runtime/wave.hpp"

namespace rt {

namespace {

struct NamedWave {
    const char* name;
    Wave wave;
};
constexpr NamedWave kWaves[] = {{"square", Wave::square},
                                {"triangle", Wave::triangle},
                                {"sine", Wave::sine},
                                {"saw", Wave::saw},
                                {"noise", Wave::noise}};

} // namespace

std::optional<Wave> wave_named(std::string_view name) {
    for (const NamedWave& w : kWaves)
        if (name == w.name) return w.wave;
    // No default wave is chosen; the caller decides what an unknown name means.
    return std::nullopt;
}

} // namespace rt
