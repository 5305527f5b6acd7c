/*
 * Makes an enemy through its kind's own maker and recognises enemies by their collision type,
 * Enemy.
 */
#include "game/spawn.hpp"

#include "game/enemies.hpp"
#include "runtime/engine.hpp"

namespace game {

rt::Instance& create_enemy(rt::Engine& e, stages::Kind kind, double x, double y) {
    return enemy_kind(kind).make(e, x, y);
}

bool is_enemy(const rt::Instance& inst) {
    return inst.type().collides_as(Enemy::static_type());
}

} // namespace game
