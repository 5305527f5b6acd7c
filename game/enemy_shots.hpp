#pragma once
// The enemies' shots: straight down, aimed once at the plane, and homing. The
// plane destroys any of them that touches it; they do nothing else.

#include "runtime/instance.hpp"

namespace game {

// Every enemy shot collides as this type.
class EnemyShot : public rt::Instance {
    RT_OBJECT(EnemyShot, nullptr)
  protected:
    EnemyShot() = default;
};

// Falls straight down; removed once it lies wholly below the room.
class obj_Enemy_Bullet1 : public EnemyShot {
    RT_OBJECT_AS(obj_Enemy_Bullet1, "spr_enemy_bullet1", EnemyShot)
  public:
    void on_create() override;
    void on_outside_room() override;
};

// Flies at the point where the plane was when it was made; rests if there was
// no plane.
class obj_bullet_nou : public EnemyShot {
    RT_OBJECT_AS(obj_bullet_nou, "spr_bullet_nou", EnemyShot)
  public:
    void on_create() override;
    void on_outside_room() override { destroy(); }
};

// Falls for a second, then turns toward the plane every 10 frames; gone five
// seconds after it was made, wherever it is.
class obj_Enemy_Bullet2 : public EnemyShot {
    RT_OBJECT_AS(obj_Enemy_Bullet2, "spr_enemy_bullet2", EnemyShot)
  public:
    void on_create() override;
    void on_alarm(int index) override;
};

} // namespace game
