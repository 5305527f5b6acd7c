/*
 * Moves the stage banners and turns the end of a stage into a room change. The starting number
 * waits 30 frames, rises and removes itself outside the room, while the second number falls with
 * the completion banner until that one touches the marker. Both number banners copy the stage from
 * control each step, so their frame follows it.
 */
#include "game/banners.hpp"

#include "game/obj_MyPlane.hpp"
#include "game/obj_control.hpp"
#include "game/room_names.hpp"
#include "runtime/engine.hpp"

namespace game {

void obj_stages1::on_create() {
    image_speed = 0;
    stage = 1;
    set_alarm(0, 30);
}

void obj_stages1::on_alarm(int index) {
    if (index == 0) set_vspeed(-kBannerFallSpeed);
}

void obj_stages1::on_step() {
    stage = control(engine()).stage;
    image_index = stage;
}

void obj_stages1::on_outside_room() {
    destroy();
}

void obj_stages2::on_create() {
    image_speed = 0;
    stage = 1;
    set_vspeed(kBannerFallSpeed);
}

void obj_stages2::on_step() {
    stage = control(engine()).stage;
    image_index = stage;
}

void obj_complete::on_create() {
    image_speed = 0;
    set_vspeed(kBannerFallSpeed);
}

void obj_complete::reach_marker(rt::Instance& marker) {
    // With the plane gone (turned into its explosion) the banner falls past.
    if (engine().count<obj_MyPlane>() != 1) return;
    // Removing the marker ends the contact, which would otherwise rearm alarm 0 and hold off the
    // room change.
    marker.destroy();
    set_vspeed(0);
    set_alarm(0, kRestFrames);
    engine().each<obj_stages2>([](obj_stages2& s) { s.set_vspeed(0); });
}

void obj_complete::on_alarm(int index) {
    if (index != 0) return;
    control(engine()).hp = kStartingHp;
    engine().goto_room(kResultRoom);
}

void add_banner_collisions(rt::Engine& e) {
    e.on_collision<obj_complete, obj_banner_stop>(
        [](obj_complete& banner, obj_banner_stop& marker) { banner.reach_marker(marker); });
}

} // namespace game
