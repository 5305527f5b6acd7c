#include "game/game.hpp"

namespace game {
// Contacts between the plane, its shots, the enemies and their shots.
void add_combat_collisions(rt::Engine&) {}
} // namespace game
