#include "game/game.hpp"

namespace game {
// The spawn schedules become engine timelines here once the enemies exist.
void add_stage_timelines(rt::Engine&) {}
} // namespace game
