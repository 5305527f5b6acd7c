#include "game/game.hpp"

#include "game/globals.hpp"
#include "game/obj_control.hpp"
#include "runtime/engine.hpp"

namespace game {

void install(rt::Engine& e) {
    add_rooms(e);
    add_stage_timelines(e);
    add_combat_collisions(e);
    add_banner_collisions(e);
    add_shop_collisions(e);
}

Globals& globals(rt::Engine& e) {
    return e.globals<Globals>();
}

obj_control& control(rt::Engine& e) {
    obj_control* c = e.first<obj_control>();
    if (!c) throw std::logic_error("obj_control does not exist");
    return *c;
}

} // namespace game
