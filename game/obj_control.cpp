#include "game/obj_control.hpp"

#include "game/globals.hpp"
#include "runtime/engine.hpp"

namespace game {

void obj_control::on_create() {
    persistent = true;
    stage = 1;
}

void obj_control::on_game_start() {}
void obj_control::on_alarm(int) {}
void obj_control::on_step() {}
void obj_control::on_async(const rt::AsyncEvent&) {}
int obj_control::rating_for(double) { return -1; }

} // namespace game
