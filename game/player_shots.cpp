/*
 * Drives the player's shots from tables. Main and side shots read the weapon level from
 * obj_control in every step, so a shot already in flight can change sprite, course and speed when
 * the level does. Bomb shards take their row once, in on_create, and keep it.
 */
#include "game/player_shots.hpp"

#include "game/obj_control.hpp"
#include "game/progress.hpp"
#include "runtime/engine.hpp"
#include "runtime/whole_number.hpp"

#include <iterator>
#include <optional>

namespace game {

namespace {

// The main shot by weapon level; level 3 shows this row while `stanga` is 0.
constexpr ShotLook kMainShot[] = {
    {"spr_bullet1", 0, 90, 6},  {"spr_bullet1", 0, 90, 10}, {"spr_bullet1", 0, 90, 8},
    {"spr_bullet1", 2, 80, 8},  {"spr_bullet1", 2, 80, 8},  {"spr_bullet2", 0, 90, 12},
    {"spr_bullet2", 0, 90, 8},  {"spr_bullet2", 0, 80, 10}, {"spr_bullet2", 0, 90, 8},
    {"spr_bullet3", 0, 90, 12}, {"spr_bullet3", 0, 90, 8},  {"spr_bullet4", 0, 90, 10},
    {"spr_bullet4", 0, 90, 10},
};
constexpr ShotLook kLevel3Left = {"spr_bullet1", 3, 100, 8};
constexpr double kMainShotTopLine = -16;

struct SideShotRow {
    int lowest_level, highest_level;
    ShotLook look;
};
// In the order of the side-shot types' row numbers.
constexpr SideShotRow kSideShots[] = {
    {4, 4, {"spr_bullet1", 3, 100, 8}},    // obj_bullet2
    {7, 7, {"spr_bullet2", 3, 100, 10}},   // obj_bullet22
    {10, 10, {"spr_bullet3", 0, 100, 8}},  // obj_bullet33
    {10, 10, {"spr_bullet3", 0, 80, 8}},   // obj_bullet333
    {11, 12, {"spr_bullet4", 1, 100, 10}}, // obj_bullet441
    {11, 12, {"spr_bullet4", 2, 80, 10}},  // obj_bullet442
    {12, 12, {"spr_bullet4", 3, 120, 10}}, // obj_bullet444
    {12, 12, {"spr_bullet4", 4, 60, 10}},  // obj_bullet445
};

struct ShardRow {
    int frame;
    double direction;
};
constexpr ShardRow kShards[] = {{0, 90}, {1, 135}, {2, 45},  {3, 180},
                                {4, 0},  {5, 225}, {6, 315}, {7, 270}};
constexpr double kShardSpeed = 10;

static_assert(std::size(kMainShot) == kWeaponLevels + 1);

} // namespace

void obj_Player_Bullet::on_create() {
    bullet = 0;
    stanga = 0;
}

void obj_Player_Bullet::show(const ShotLook& look) {
    set_sprite(look.sprite);
    image_index = look.frame;
    // Holds the frame the row chose; a nonzero speed would animate away from it.
    image_speed = 0;
    set_motion(look.direction, look.speed);
}

void obj_Player_Bullet::on_step() {
    bullet = control(engine()).bullet;
    if (y < kMainShotTopLine) {
        destroy();
        return;
    }
    std::optional<int> row = rt::whole_in(bullet, 0, kWeaponLevels);
    if (!row) return;
    show(*row == 3 && stanga == 1 ? kLevel3Left : kMainShot[*row]);
}

// A shot starts with stanga 0, which at level 3 means 80 degrees; a plane_stanga of 1 turns it to
// 100 at its next step.
void obj_Player_Bullet::touch_plane(double plane_stanga) {
    if (control(engine()).bullet == 3) stanga = plane_stanga;
}

// Outside its levels a side shot keeps the sprite and motion it last had: at level 11 rows 4 and 5
// apply, but row 6 does not. The top line is not tested here, so on_outside_room ends the flight.
void SideShot::on_step() {
    bullet = control(engine()).bullet;
    const SideShotRow& row = kSideShots[row_];
    if (rt::is_whole_in(bullet, row.lowest_level, row.highest_level)) show(row.look);
}

// The constructor's shard number picks the row, 0 for a plain obj_special; shard 3 shows frame 3
// and flies at 180 degrees.
void obj_special::on_create() {
    const ShardRow& row = kShards[shard_];
    image_speed = 0;
    image_index = row.frame;
    set_motion(row.direction, kShardSpeed);
}

} // namespace game
