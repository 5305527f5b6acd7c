#include "game/obj_gameO.hpp"

#include "game/obj_control.hpp"
#include "game/room_names.hpp"
#include "runtime/engine.hpp"

namespace game {

namespace {
constexpr int kShownFor = 120;
} // namespace

void obj_gameO::on_create() {
    set_alarm(0, kShownFor);
}

// Nothing is saved and the stage stays: the shop's next key replays it.
void obj_gameO::on_alarm(int index) {
    if (index != 0) return;
    rt::Engine& e = engine();
    control(e).hp = kStartingHp;
    // A game over in training leads back to the menu.
    e.goto_room(e.room_name() == kTrainingRoom ? kMainRoom : kShopRoom);
}

} // namespace game
