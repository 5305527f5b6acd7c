#pragma once
// What the schedules need to know of an enemy kind: the edge it enters at, its
// short name, and the character that stands for it in a kinds string.

#include "stages/schedule.hpp"

#include <optional>
#include <string_view>

namespace stages {

enum class Edge { top, bottom };

// Kinds whose names end in prim rise from below, and so does Enemy4 as the
// schedules create it; every other kind falls from above. A pick puts its
// kind on this edge's line, and the game flies each kind in from it
// (Enemy4 from whichever edge it is made nearer to: game/enemies.cpp).
Edge entry_edge(Kind kind);

// e1, e1p, e2 ... boss.
std::string_view short_name(Kind kind);

// The kind a character of a kinds string stands for: 1, 2, 3, 5, 6, 7, 8 or B.
std::optional<Kind> kind_from_code(char code);

} // namespace stages
