/*
 * Moves the player between rooms from the loading screen and the menus, with the buttons acting on
 * touch release. A new game starts at once at stage 1; from stage 2 it first creates a question
 * that brings yes and no buttons, and whichever is pressed removes the whole group. Continue hides
 * or shows itself by the same stage value.
 */
#include "game/menus.hpp"

#include "game/obj_control.hpp"
#include "game/room_names.hpp"
#include "runtime/engine.hpp"
#include "runtime/whole_number.hpp"

#include <optional>
#include <string>

namespace game {

void obj_loading::on_create() {
    image_speed = 0.05;
    set_alarm(0, kShownFor);
}

void obj_loading::on_alarm(int index) {
    if (index == 0) engine().goto_next_room();
}

void obj_new::on_touch_release() {
    rt::Engine& e = engine();
    obj_control& c = control(e);
    if (c.stage > 1) {
        // One question at a time: a second press must not stack another.
        if (e.count<obj_are_you>() == 0) e.create<obj_are_you>(80, 288);
        return;
    }
    c.kils = 0;
    e.goto_room(kStageRoom);
}

void obj_are_you::on_create() {
    depth = -10; // over the menu
    engine().create<obj_yes>(80, 512);
    engine().create<obj_no>(288, 512);
}

void obj_yes::on_touch_release() {
    rt::Engine& e = engine();
    e.destroy_all<obj_are_you>();
    e.destroy_all<obj_no>();
    // Done before the room change, so the stage room starts from cleared progress.
    control(e).reset_progress();
    e.goto_room(kStageRoom);
    destroy();
}

void obj_no::on_touch_release() {
    engine().destroy_all<obj_yes>();
    engine().destroy_all<obj_are_you>();
    destroy();
}

// Placed from its creation too: touch events run before the first step.
void obj_continue::on_create() {
    place_for_stage();
}

void obj_continue::on_step() {
    place_for_stage();
}

void obj_continue::place_for_stage() {
    if (control(engine()).stage < 2) {
        // Moved away rather than destroyed, so on_step can bring it back to its start position
        // once stage reaches 2.
        x = y = kHiddenAt;
    } else {
        x = xstart;
        y = ystart;
    }
}

void obj_continue::on_touch_release() {
    engine().goto_room(kShopRoom);
}

void obj_training::on_touch_release() {
    engine().goto_room(kTrainingRoom);
}

void obj_exit::on_touch_release() {
    engine().end_game();
}

void obj_misiuniA::on_touch_release() {
    // Without a value there is no room change: the frame must lie in 1 to 18.
    if (std::optional<int> frame = rt::whole_in(image_index, 1, kMissions))
        engine().goto_room(stage_room(*frame));
}

} // namespace game
