#include "game/obj_gameO.hpp"

#include "game/obj_control.hpp"
#include "runtime/engine.hpp"

namespace game {

namespace {
constexpr int kShownFor = 120;
constexpr int kTrainingRoom = 3; // game over there leads back to the menu
} // namespace

void obj_gameO::on_create() {
    set_alarm(0, kShownFor);
}

// Nothing is saved and the stage stays: the shop's next key replays it.
void obj_gameO::on_alarm(int index) {
    if (index != 0) return;
    rt::Engine& e = engine();
    control(e).hp = kStartingHp;
    e.goto_room(e.room_index() == kTrainingRoom ? "rm_main" : "rm_buy");
}

} // namespace game
