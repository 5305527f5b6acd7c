#pragma once
// The player's projectiles: the main shot, whose look and flight follow the
// weapon level in every step; the eight side shots, each flying only at its
// own levels; and the nine shards of a bomb. Side shots derive from the main
// shot so that an enemy reads `bullet` from any player shot; shards 1-7 derive
// from obj_special and count as it.

#include "runtime/instance.hpp"

namespace game {

// How a shot looks and flies.
struct ShotLook {
    const char* sprite;
    int frame;
    double direction;
    double speed;
};

class obj_Player_Bullet : public rt::Instance {
    RT_OBJECT(obj_Player_Bullet, "spr_bullet1")
  public:
    double bullet = 0; // weapon level, copied from obj_control in every step
    double stanga = 0; // at weapon level 3: 1 leans left (100 degrees), 0 right

    void on_create() override;
    void on_step() override;
    void on_outside_room() override { destroy(); }
    // Contact with the plane: at weapon level 3 the main shot takes its side,
    // the plane's `stanga`.
    virtual void touch_plane(double plane_stanga);

  protected:
    void show(const ShotLook& look);
};

class SideShot : public obj_Player_Bullet {
  public:
    void on_step() override;
    void touch_plane(double) override {}

  protected:
    explicit SideShot(int row) : row_(row) {}

  private:
    int row_;
};

#define SKIES_SIDE_SHOT(Name, Sprite, Row)                                                         \
    class Name : public SideShot {                                                                 \
        RT_OBJECT_AS(Name, Sprite, obj_Player_Bullet)                                              \
        Name() : SideShot(Row) {}                                                                  \
    };

SKIES_SIDE_SHOT(obj_bullet2, "spr_bullet1", 0)
SKIES_SIDE_SHOT(obj_bullet22, "spr_bullet2", 1)
SKIES_SIDE_SHOT(obj_bullet33, "spr_bullet3", 2)
SKIES_SIDE_SHOT(obj_bullet333, "spr_bullet3", 3)
SKIES_SIDE_SHOT(obj_bullet441, "spr_bullet4", 4)
SKIES_SIDE_SHOT(obj_bullet442, "spr_bullet4", 5)
SKIES_SIDE_SHOT(obj_bullet444, "spr_bullet4", 6)
SKIES_SIDE_SHOT(obj_bullet445, "spr_bullet4", 7)

#undef SKIES_SIDE_SHOT

// A bomb shard: flies out on its own line until it leaves the room; an enemy
// it touches is destroyed and the shard flies on.
class obj_special : public rt::Instance {
    RT_OBJECT(obj_special, "spr_special")
  public:
    obj_special() = default;
    void on_create() override;
    void on_outside_room() override { destroy(); }

  protected:
    explicit obj_special(int shard) : shard_(shard) {}

  private:
    int shard_ = 0;
};

#define SKIES_SHARD(Name, Shard)                                                                   \
    class Name : public obj_special {                                                              \
        RT_OBJECT_AS(Name, "spr_special", obj_special)                                             \
        Name() : obj_special(Shard) {}                                                             \
    };

SKIES_SHARD(obj_special1, 1)
SKIES_SHARD(obj_special2, 2)
SKIES_SHARD(obj_special3, 3)
SKIES_SHARD(obj_special4, 4)
SKIES_SHARD(obj_special5, 5)
SKIES_SHARD(obj_special6, 6)
SKIES_SHARD(obj_special7, 7)

#undef SKIES_SHARD

} // namespace game
