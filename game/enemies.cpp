/*
 * Runs the enemies from one table of kinds: creation picks a direction, steps remove an enemy past
 * its far line, and contacts can end in a kill. Enemy holds the shared motion and counting;
 * OneHitEnemy dies on the first shot, while HitPointEnemy subtracts damage in shot_by and leaves
 * the kill to on_step. Alarm 0 paces firing, and alarms 10 and 11 belong to the hurt window. Kills
 * reach control through add_kill.
 */
#include "game/enemies.hpp"

#include "game/enemy_shots.hpp"
#include "game/explosions.hpp"
#include "game/hurt_blink.hpp"
#include "game/obj_control.hpp"
#include "game/player_shots.hpp"
#include "game/progress.hpp"
#include "runtime/engine.hpp"
#include "stages/kind.hpp"

namespace game {

namespace {

template <class T> rt::Instance& make(rt::Engine& e, double x, double y) {
    return e.create<T>(x, y);
}

using F = EnemyFire;
using E = EnemyKind;

// One row per kind, in the order of stages::Kind. Period in seconds; the last
// flag: weapon levels 11 and 12 destroy it at once.
// clang-format off
constexpr EnemyKind kEnemyKinds[] = {
//   entry           hp  score  fire          twin   period  top_weapon_kills
    {E::kinds_edge,   0,  5,     F::nothing,   false, 0,      false, &make<obj_Enemy1>},
    {E::kinds_edge,   0,  5,     F::nothing,   false, 0,      false, &make<obj_Enemy1prim>},
    {E::kinds_edge,   2,  10,    F::straight,  false, 3,      false, &make<obj_Enemy2>},
    {E::kinds_edge,   3,  15,    F::aimed,     false, 4,      false, &make<obj_Enemy3>},
    {E::kinds_edge,   3,  15,    F::aimed,     false, 4,      false, &make<obj_enemy3prim>},
    {E::nearer_edge,  2,  10,    F::aimed,     false, 3,      false, &make<obj_Enemy4>},
    {E::kinds_edge,   4,  20,    F::straight,  false, 4,      true,  &make<obj_enemy5>},
    {E::kinds_edge,   4,  20,    F::aimed,     false, 4,      true,  &make<obj_enemy5prim>},
    {E::kinds_edge,   6,  30,    F::aimed,     false, 4,      false, &make<obj_enemy6>},
    {E::kinds_edge,   6,  30,    F::aimed,     false, 4,      false, &make<obj_enemy6prim>},
    {E::kinds_edge,   8,  35,    F::straight,  false, 3,      false, &make<obj_enemy7>},
    {E::kinds_edge,   8,  35,    F::homing,    false, 4,      false, &make<obj_enemy8>},
    {E::kinds_edge,   8,  35,    F::homing,    false, 4,      false, &make<obj_enemy8prim>},
    {E::kinds_edge,   12, 40,    F::aimed,     true,  4,      false, &make<obj_enemy_boss>},
};
// clang-format on
static_assert(std::size(kEnemyKinds) == static_cast<std::size_t>(stages::Kind::boss) + 1);

constexpr double kSpeed = 4;
constexpr double kBottomRemovalLine = -40;
constexpr int kHurtFrames = 15;
constexpr double kTwinOffset = 16;
// The first shot comes 1 + r frames after creation, r in [0, this many seconds).
constexpr double kFirstShotSpread = 3;

// Hit points a shot of weapon level `level` takes; 0 for none.
double shot_damage(double level) {
    // Example: level 8 takes 2, so the boss with 12 hit points needs six damaging hits; level 9
    // takes 3 and needs four.
    if (level < 5) return 1;
    if (level < 9) return 2;
    if (level < 11) return 3;
    if (level <= kWeaponLevels) return 4;
    return 0;
}

void add_kill(rt::Engine& e, double score, bool experience) {
    obj_control& c = control(e);
    e.score += score;
    if (experience) c.expr += 1;
    c.kils += 1;
}

} // namespace

const EnemyKind& enemy_kind(stages::Kind kind) {
    // Rows are found by position; the assertion checks their number, not their order, so a new
    // kind needs its row at the matching place.
    return kEnemyKinds[static_cast<std::size_t>(kind)];
}

// ---- every kind -------------------------------------------------------------

void Enemy::on_create() {
    switch (kind_.entry) {
    case EnemyKind::kinds_edge:
        rises_ = stages::entry_edge(which_) == stages::Edge::bottom;
        break;
    case EnemyKind::nearer_edge:
        // Decided once: in a room 704 high, y 352 rises and 351 falls, and crossing the middle
        // later changes nothing.
        rises_ = y >= engine().room_height() / 2.0;
        break;
    }
    set_vspeed(rises_ ? -kSpeed : kSpeed);
}

void Enemy::on_step() {
    leave_if_past_line();
}

void Enemy::leave_if_past_line() {
    // Only the far side is tested, so an enemy created beyond its entry edge is not removed before
    // it flies in.
    if (rises_ ? y < kBottomRemovalLine : y > engine().room_height()) destroy();
}

void Enemy::kill() {
    engine().create<obj_Explosion1>(x, y);
    destroy();
    add_kill(engine(), kind_.score, true);
}

void Enemy::rammed() {
    engine().create<obj_Explosion1>(x, y);
    // Ramming adds to kils but gives no score and no experience.
    add_kill(engine(), 0, false);
    destroy();
}

void Enemy::bombed() {
    kill();
}

void OneHitEnemy::shot_by(obj_Player_Bullet& shot) {
    shot.destroy();
    kill();
}

// ---- kinds with hit points ------------------------------------------------

void HitPointEnemy::on_create() {
    // The base call sets direction and speed; without it the enemy would hang still.
    Enemy::on_create();
    hp = kind().hp;
    hurt = 0;
    // The random delay spreads the fire of enemies created together: at 30 frames a second the
    // first shot comes from 1 to just under 91 frames on.
    double r = engine().random_real(0, kFirstShotSpread * engine().room_speed());
    set_alarm(0, 1 + r);
}

void HitPointEnemy::on_alarm(int index) {
    // The hurt alarms are offered first; true means the index was one of theirs and must not fire
    // a shot.
    if (hurt_blink::on_alarm(*this, hurt, index) || index != 0) return;
    fire();
    set_alarm(0, kind().period * engine().room_speed());
}

void HitPointEnemy::fire() {
    rt::Engine& e = engine();
    switch (kind().fire) {
    case EnemyFire::nothing:
        break;
    case EnemyFire::straight:
        e.create<obj_Enemy_Bullet1>(x, y);
        break;
    case EnemyFire::homing:
        e.create<obj_Enemy_Bullet2>(x, y);
        break;
    case EnemyFire::aimed:
        if (kind().twin) {
            e.create<obj_bullet_nou>(x + kTwinOffset, y);
            e.create<obj_bullet_nou>(x - kTwinOffset, y);
        } else {
            e.create<obj_bullet_nou>(x, y);
        }
        break;
    }
}

void HitPointEnemy::on_step() {
    leave_if_past_line();
    // Made even when the enemy has just left: a spent enemy still counts.
    if (hp <= 0) kill();
}

void HitPointEnemy::shot_by(obj_Player_Bullet& shot) {
    shot.destroy();
    // The shot is already spent here, so hits within the 15-frame window are absorbed without
    // damage.
    if (hurt == 1) return;
    const double level = shot.bullet;
    if (kind().top_weapon_kills && (level == 11 || level == 12)) {
        kill();
        return;
    }
    const double damage = shot_damage(level);
    if (damage == 0) return;
    hurt_blink::start(*this, hurt, kHurtFrames);
    // May go to 0 or below; the enemy stays until on_step sees it. With 3 hit points, level 5
    // shots leave 1, then -1.
    hp -= damage;
    engine().play_sound("snd_Explosion1");
}

} // namespace game
