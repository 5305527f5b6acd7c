#pragma once
// Making enemies by kind, for the spawn schedules, and telling them apart.

#include "runtime/instance.hpp"
#include "stages/schedule.hpp"

namespace game {

rt::Instance& create_enemy(rt::Engine& e, stages::Kind kind, double x, double y);

// True for an instance of one of the fourteen enemy kinds.
bool is_enemy(const rt::Instance& inst);

} // namespace game
