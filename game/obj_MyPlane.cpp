/*
 * Turns touches, the bomb key and alarms into steering, volleys and bombs. A held touch replaces
 * the steering marker and asks for a volley, and on_step moves the plane towards that marker.
 * Weapon level, hit points and plane type are read from obj_control in on_step, so damage and
 * spent bombs are written there and not to the plane's copies. Firing a volley or dropping a bomb
 * closes its own flag, and an alarm set at the same time opens it again.
 */
#include "game/obj_MyPlane.hpp"

#include "game/explosions.hpp"
#include "game/globals.hpp"
#include "game/hurt_blink.hpp"
#include "game/obj_control.hpp"
#include "game/player_shots.hpp"
#include "runtime/engine.hpp"
#include "runtime/whole_number.hpp"

#include <optional>
#include <vector>

namespace game {

namespace {

constexpr double kSteerStep[] = {6, 8, 10}; // by plane type 1, 2, 3
constexpr const char* kPlaneSprite[] = {"spr_MyPlane", "spr_my2", "spr_my3"};
constexpr int kVolleyPeriod = 15;
constexpr int kSecondShotDelay = 3;
constexpr int kLongTouch = 30;
constexpr int kBombLock = 5;
constexpr int kShardDelay = 1;
constexpr int kInvulnerableFrames = 30;
constexpr double kArrowMargin = 40;
constexpr double kArrowDown = 3, kArrowStep = 4;
constexpr double kShardSpread = 2;

enum Alarm { kVolleyReady = 0, kSecondShot = 1, kShards = 5, kBombUnlock = 6, kLongTouchAlarm = 7 };

using Maker = rt::Instance& (*)(rt::Engine&, double, double);
template <class T> rt::Instance& make(rt::Engine& e, double x, double y) {
    return e.create<T>(x, y);
}

struct VolleyShot {
    Maker make;
    double dx, dy;
};
constexpr VolleyShot kMain{&make<obj_Player_Bullet>, 0, 0};

// What each weapon level fires, in creation order, relative to the plane.
const std::vector<VolleyShot> kVolleys[] = {
    {kMain},
    {kMain},
    {kMain}, // and a second shot 3 frames later
    {kMain}, // after flipping `stanga`
    {kMain, {&make<obj_bullet2>, 0, 0}},
    {kMain},
    {{&make<obj_Player_Bullet>, -8, 0}, {&make<obj_Player_Bullet>, 8, 0}},
    {kMain, {&make<obj_bullet22>, 0, 0}},
    {{&make<obj_Player_Bullet>, -12, 0},
     {&make<obj_Player_Bullet>, 0, -4},
     {&make<obj_Player_Bullet>, 12, 0}},
    {{&make<obj_Player_Bullet>, -12, 0},
     {&make<obj_Player_Bullet>, 0, -4},
     {&make<obj_Player_Bullet>, 12, 0}},
    {{&make<obj_bullet33>, -8, 0}, {&make<obj_Player_Bullet>, 0, -4}, {&make<obj_bullet333>, 8, 0}},
    {{&make<obj_bullet441>, 0, 0}, kMain, {&make<obj_bullet442>, 0, 0}},
    {{&make<obj_bullet441>, 0, 0},
     {&make<obj_bullet444>, 0, 0},
     kMain,
     {&make<obj_bullet442>, 0, 0},
     {&make<obj_bullet445>, 0, 0}},
};
// fire_volley indexes the table by weapon level, 0 to 12, so a level added without a row stops the
// build here.
static_assert(std::size(kVolleys) == kWeaponLevels + 1);

// 0, 1 or 2 for plane types 1 to 3; -1 for any other value.
int ship_index(double ship) {
    return rt::whole_in(ship, 1, kPlaneTypes).value_or(0) - 1;
}

} // namespace

void obj_MyPlane::on_create() {
    can_shoot = 1;
    add_bomb_key();
    bullet = 0;
    stanga = 0;
    canshoot = 1;
    click = 0;
    shoot2 = 1;
    hp = kStartingHp;
    hurt = 0;
}

void obj_MyPlane::add_bomb_key() {
    globals(engine()).Control = engine().input().add_virtual_key(kBombKey, rt::Key::control);
}

// Reached both from on_step when the plane dies and from on_room_end; clearing the handle makes a
// repeated call do nothing.
void obj_MyPlane::remove_bomb_key() {
    rt::VirtualKeyHandle& key = globals(engine()).Control;
    if (key) engine().input().remove_virtual_key(key);
    key = {};
}

void obj_MyPlane::on_alarm(int index) {
    if (hurt_blink::on_alarm(*this, hurt, index)) return;
    switch (index) {
    case kVolleyReady:
        shoot2 = 1;
        can_shoot = 1;
        break;
    case kSecondShot:
        if (shoot2 == 1) {
            engine().create<obj_Player_Bullet>(x, y);
            shoot2 = 0;
        }
        break;
    case kShards:
        drop_shards();
        break;
    case kBombUnlock:
        click = 0;
        canshoot = 1;
        break;
    case kLongTouchAlarm:
        canshoot = 0;
        break;
    default:
        break;
    }
}

// Nine shards cover eight directions: the two plain obj_special both fly at 90 degrees, side by
// side at x + 2 and x - 2, and the numbered ones take the other seven.
void obj_MyPlane::drop_shards() {
    rt::Engine& e = engine();
    e.create<obj_special>(x + kShardSpread, y);
    e.create<obj_special>(x - kShardSpread, y);
    e.create<obj_special1>(x, y);
    e.create<obj_special2>(x, y);
    e.create<obj_special3>(x, y);
    e.create<obj_special4>(x, y);
    e.create<obj_special5>(x, y);
    e.create<obj_special6>(x, y);
    e.create<obj_special7>(x, y);
}

void obj_MyPlane::on_step() {
    rt::Engine& e = engine();
    const obj_control& c = control(e);
    bullet = c.bullet;
    hp = c.hp;
    const int ship = ship_index(c.ship);
    if (ship >= 0) set_sprite(kPlaneSprite[ship]);
    if (hp <= 0) {
        // The key has to go before change(): afterwards this is an obj_Explosion2, no longer a
        // plane whose on_room_end would remove it.
        remove_bomb_key();
        e.change<obj_Explosion2>(*this);
        e.play_sound("snd_Explosion2");
        return; // no longer a plane
    }
    // An unknown plane type has no steering step, so it keeps its sprite and ignores the marker,
    // yet the hit point test above still applies.
    if (ship < 0) return;
    if (const obj_click* marker = e.first<obj_click>())
        move_towards(marker->x, marker->y, kSteerStep[ship]);
}

void obj_MyPlane::on_global_touch_press() {
    if (canshoot == 1) set_alarm(kLongTouchAlarm, kLongTouch);
}

void obj_MyPlane::on_global_touch_hold() {
    rt::Engine& e = engine();
    // Replacing the marker on each hold keeps a single one, at the latest finger position. During
    // the bomb lock none is made, so the plane has nothing to follow, though volleys go on.
    e.destroy_all<obj_click>();
    if (click == 0)
        e.create<obj_click>(e.input().pointer_x(), e.input().pointer_y() - kMarkerOffset);
    if (can_shoot == 1) fire_volley();
}

void obj_MyPlane::fire_volley() {
    const std::optional<int> weapon = rt::whole_in(bullet, 0, kWeaponLevels);
    // Leaves before can_shoot is cleared; clearing it without setting the volley alarm would block
    // firing.
    if (!weapon) return;
    const int level = *weapon;
    can_shoot = 0;
    // Flipped before the shot is created, so contact with the plane hands the shot the new side.
    // Starting from 0, successive volleys get 1, 0, 1: left, right, left.
    if (level == 3) stanga = stanga == 1 ? 0 : 1;
    const double px = x, py = y;
    for (const VolleyShot& s : kVolleys[level])
        s.make(engine(), px + s.dx, py + s.dy);
    set_alarm(kVolleyReady, kVolleyPeriod);
    if (level == 2) set_alarm(kSecondShot, kSecondShotDelay);
}

void obj_MyPlane::on_global_touch_release() {
    canshoot = 1;
}

void obj_MyPlane::on_key_release(rt::Key key) {
    if (key != rt::Key::control) return;
    obj_control& c = control(engine());
    // Lifting the finger sets canshoot to 1 even during the lock, so click is what holds off a
    // second bomb for those 5 frames.
    if (canshoot == 1 && click == 0 && c.magie > 0) {
        engine().play_sound("snd__click");
        click = 1;
        canshoot = 0;
        c.magie -= 1;
        set_alarm(kBombUnlock, kBombLock);
        set_alarm(kShards, kShardDelay);
    }
    engine().destroy_all<obj_click>();
}

void obj_MyPlane::on_key_hold(rt::Key key) {
    const double w = engine().room_width(), h = engine().room_height();
    // Limits are tested before the move, so the plane can end slightly past one: at x = 41 a left
    // step still happens and gives 37.
    switch (key) {
    case rt::Key::down:
        if (y < h - kArrowMargin) y += kArrowDown;
        break;
    case rt::Key::right:
        if (x < w - kArrowMargin) x += kArrowStep;
        break;
    case rt::Key::up:
        if (y > kArrowMargin) y -= kArrowStep;
        break;
    case rt::Key::left:
        if (x > kArrowMargin) x -= kArrowStep;
        break;
    default:
        break;
    }
}

void obj_MyPlane::hit() {
    if (hurt != 0) return;
    hurt_blink::start(*this, hurt, kInvulnerableFrames);
    // Taken from obj_control because on_step overwrites the plane's own hp with that value, and
    // acts there once it reaches 0.
    control(engine()).hp -= 1;
    engine().play_sound("snd_hit");
}

} // namespace game
