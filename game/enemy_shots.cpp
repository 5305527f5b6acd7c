/*
 * Sets the motion of the three enemy shots, aiming at the plane's position where one exists. The
 * straight and aimed shots are removed by the outside-room event, the homing one by its own alarm.
 */
#include "game/enemy_shots.hpp"

#include "game/obj_MyPlane.hpp"
#include "runtime/engine.hpp"

namespace game {

namespace {
constexpr double kFallSpeed = 6;
constexpr double kAimedSpeed = 6;
constexpr double kHomingSpeed = 3;
constexpr int kReaimPeriod = 10;
constexpr int kHomingLifeSeconds = 5;
enum { kReaimAlarm = 0, kExpireAlarm = 1 };
} // namespace

void obj_Enemy_Bullet1::on_create() {
    set_vspeed(kFallSpeed);
}

void obj_Enemy_Bullet1::on_outside_room() {
    // Only below: a shot made above the top edge falls into the room.
    rt::Box box;
    if (collision_box(box) && box.top >= engine().room_height()) destroy();
}

void obj_bullet_nou::on_create() {
    if (const obj_MyPlane* plane = engine().first<obj_MyPlane>())
        set_motion(direction_to(plane->x, plane->y), kAimedSpeed);
}

void obj_Enemy_Bullet2::on_create() {
    set_vspeed(kFallSpeed);
    set_alarm(kReaimAlarm, engine().room_speed());
    set_alarm(kExpireAlarm, kHomingLifeSeconds * engine().room_speed());
}

void obj_Enemy_Bullet2::on_alarm(int index) {
    if (index == kExpireAlarm) {
        destroy();
        return;
    }
    if (index != kReaimAlarm) return;
    if (engine().count<obj_MyPlane>() == 1) {
        const obj_MyPlane& plane = *engine().first<obj_MyPlane>();
        set_motion(direction_to(plane.x, plane.y), kHomingSpeed);
    }
    // Rearmed even without a plane: the shot keeps its course and aims again if one appears. At 30
    // frames a second it turns at frames 30, 40, 50 and so on, until its removal at 150.
    set_alarm(kReaimAlarm, kReaimPeriod);
}

} // namespace game
