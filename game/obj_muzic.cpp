/*
 * Ties one looping track to its room, stopping it at room end.
 */
#include "game/obj_muzic.hpp"

#include "runtime/engine.hpp"

namespace game {

void obj_muzic::on_room_start() {
    engine().loop_sound(kMusic);
}

void obj_muzic::on_room_end() {
    engine().stop_sound(kMusic);
}

} // namespace game
