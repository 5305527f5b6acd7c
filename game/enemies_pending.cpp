// Stands in until the enemy kinds are built.
#include "game/spawn.hpp"

#include <stdexcept>

namespace game {
rt::Instance& create_enemy(rt::Engine&, stages::Kind, double, double) {
    throw std::logic_error("enemy kinds are not built yet");
}
bool is_enemy(const rt::Instance&) { return false; }
} // namespace game
