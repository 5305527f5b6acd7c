#pragma once
// The waves a sound or a voice of a piece is made of, by their manifest names.

#include <optional>
#include <string_view>

namespace rt {

enum class Wave { square, triangle, sine, saw, noise };

std::optional<Wave> wave_named(std::string_view name);

} // namespace rt
