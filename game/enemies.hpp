#pragma once
// The fourteen enemy kinds. Every kind flies in from its edge at one speed and
// is removed uncounted past its removal line; a kill (shot down, bombed or
// rammed) counts on obj_control. The one-hit kinds die to any shot; the others
// have hit points, fire at intervals and take damage by the shot's weapon
// level, with a hurt window after each damaging hit. What tells the kinds
// apart is their row of the kind table (enemies.cpp); the edge a kind
// enters at is the schedules' (stages/kind.hpp).

#include "runtime/instance.hpp"
#include "stages/schedule.hpp"

namespace game {

class obj_Player_Bullet;

enum class EnemyFire { nothing, straight, aimed, homing };

struct EnemyKind {
    // The edge it flies in from: its kind's entry edge (stages::entry_edge),
    // or whichever edge it is created nearer to.
    enum Entry { kinds_edge, nearer_edge } entry;
    double hp; // 0 for a one-hit kind
    double score;
    EnemyFire fire;
    bool twin;             // two aimed shots, one either side
    double period;         // seconds between shots
    bool top_weapon_kills; // weapon levels 11 and 12 destroy it at once
    rt::Instance& (*make)(rt::Engine&, double, double);
};

const EnemyKind& enemy_kind(stages::Kind kind);

// Every enemy kind collides as this type.
class Enemy : public rt::Instance {
    RT_OBJECT(Enemy, nullptr)
  public:
    const EnemyKind& kind() const { return kind_; }

    void on_create() override;
    void on_step() override; // the leaving check

    // Contacts, handled on the enemy's side.
    void rammed();
    void bombed();
    virtual void shot_by(obj_Player_Bullet& shot) = 0;

  protected:
    explicit Enemy(stages::Kind kind) : which_(kind), kind_(enemy_kind(kind)) {}
    void leave_if_past_line();
    // Explosion, destruction, and the kill score, one kill and one experience.
    void kill();

  private:
    stages::Kind which_;
    const EnemyKind& kind_;
    bool rises_ = false;
};

class OneHitEnemy : public Enemy {
  public:
    void shot_by(obj_Player_Bullet& shot) override;

  protected:
    using Enemy::Enemy;
};

class HitPointEnemy : public Enemy {
  public:
    double hp = 0;
    double hurt = 0;

    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override;
    void shot_by(obj_Player_Bullet& shot) override;

  protected:
    using Enemy::Enemy;

  private:
    void fire();
};

#define SKIES_ENEMY(Name, Sprite, Base, KindValue)                                                 \
    class Name : public Base {                                                                     \
        RT_OBJECT_AS(Name, Sprite, Enemy)                                                          \
        Name() : Base(stages::Kind::KindValue) {}                                                  \
    };

SKIES_ENEMY(obj_Enemy1, "spr_enemy1", OneHitEnemy, e1)
SKIES_ENEMY(obj_Enemy1prim, "spr_enemy1prim", OneHitEnemy, e1p)
SKIES_ENEMY(obj_Enemy2, "spr_enemy2", HitPointEnemy, e2)
SKIES_ENEMY(obj_Enemy3, "spr_enemy3", HitPointEnemy, e3)
SKIES_ENEMY(obj_enemy3prim, "spr_enemy3prim", HitPointEnemy, e3p)
SKIES_ENEMY(obj_Enemy4, "spr_enemy4", HitPointEnemy, e4)
SKIES_ENEMY(obj_enemy5, "spr_enemy5", HitPointEnemy, e5)
SKIES_ENEMY(obj_enemy5prim, "spr_enemy5prim", HitPointEnemy, e5p)
SKIES_ENEMY(obj_enemy6, "spr_enemy6", HitPointEnemy, e6)
SKIES_ENEMY(obj_enemy6prim, "spr_enemy6prim", HitPointEnemy, e6p)
SKIES_ENEMY(obj_enemy7, "spr_enemy7", HitPointEnemy, e7)
SKIES_ENEMY(obj_enemy8, "spr_enemy8", HitPointEnemy, e8)
SKIES_ENEMY(obj_enemy8prim, "spr_enemy8prim", HitPointEnemy, e8p)
SKIES_ENEMY(obj_enemy_boss, "spr_enemy_boss", HitPointEnemy, boss)

#undef SKIES_ENEMY

} // namespace game
