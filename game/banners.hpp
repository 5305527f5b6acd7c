#pragma once
// The stage banners: the stage number shown as a stage begins, and the two
// banners a schedule's end moment drops, which bring the stage to its result.

#include "runtime/instance.hpp"

namespace game {

inline constexpr double kBannerFallSpeed = 5;

// Shows the stage number at the start of a stage, then rises out of the room.
class obj_stages1 : public rt::Instance {
    RT_OBJECT(obj_stages1, "spr_stages")
  public:
    double stage = 1;
    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override;
    void on_outside_room() override;
};

// The stage number falling with the stage-complete banner.
class obj_stages2 : public rt::Instance {
    RT_OBJECT(obj_stages2, "spr_stages")
  public:
    double stage = 1;
    void on_create() override;
    void on_step() override;
};

// The stage-complete banner: at rest on the marker while the plane lives, it
// leads to the result room 60 frames later.
class obj_complete : public rt::Instance {
    RT_OBJECT(obj_complete, "spr_complete")
  public:
    static constexpr int kRestFrames = 60;
    void on_create() override;
    void on_alarm(int index) override;
    void reach_marker(rt::Instance& marker);
};

// The final banner of stage 30; it behaves as the stage-complete banner.
class obj_complit_fin : public obj_complete {
    RT_OBJECT_AS(obj_complit_fin, "spr_complit_fin", obj_complete)
};

// The invisible marker the stage-complete banner comes to rest on.
class obj_banner_stop : public rt::Instance {
    RT_OBJECT(obj_banner_stop, "spr_banner_stop")
  public:
    void on_create() override { visible = false; }
};

// The banners' contacts, for install().
void add_banner_collisions(rt::Engine& e);

} // namespace game
