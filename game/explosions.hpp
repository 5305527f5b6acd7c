#pragma once
// The two explosions: obj_Explosion1 marks an enemy's kill; obj_Explosion2 is
// what the plane turns into at 0 hit points, and brings up the game-over
// banner when its animation ends.

#include "runtime/instance.hpp"

namespace game {

class obj_Explosion1 : public rt::Instance {
    RT_OBJECT(obj_Explosion1, "spr_explosion1")
  public:
    void on_create() override;
    void on_animation_end() override { destroy(); }
};

class obj_Explosion2 : public rt::Instance {
    RT_OBJECT(obj_Explosion2, "spr_explosion2")
  public:
    void on_create() override;
    void on_animation_end() override;
};

} // namespace game
