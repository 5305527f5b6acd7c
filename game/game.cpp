/*
 * Registers the rooms, stage timelines and collision handlers on an engine before it is started.
 */
#include "game/game.hpp"

#include "game/banners.hpp"
#include "game/shop.hpp"
#include "runtime/engine.hpp"

namespace game {

void install(rt::Engine& e) {
    add_rooms(e);
    add_stage_timelines(e);
    add_combat_collisions(e);
    add_banner_collisions(e);
    add_shop_collisions(e);
}

} // namespace game
