#pragma once
// The player's plane. It flies toward a steering marker kept above the finger,
// fires volleys while the finger is down, drops a bomb on a tap of its
// on-screen bomb key, and loses a hit point on every contact with an enemy or
// an enemy shot, but for a few invulnerable frames after each hit. With no hit
// points left it turns into obj_Explosion2.

#include "game/hud_layout.hpp"
#include "game/progress.hpp"
#include "runtime/instance.hpp"
#include "runtime/types.hpp"

namespace game {

// The steering marker: invisible, with a small collision box on its point so
// the plane can remove it on arrival.
class obj_click : public rt::Instance {
    RT_OBJECT(obj_click, "spr_click")
  public:
    void on_create() override { visible = false; }
};

class obj_MyPlane : public rt::Instance {
    RT_OBJECT(obj_MyPlane, "spr_MyPlane")
  public:
    double can_shoot = 1;    // the next volley may fire
    double shoot2 = 1;       // weapon level 2's delayed second shot may still come
    double stanga = 0;       // side of the latest level-3 shot: 1 at 100 degrees
    double canshoot = 1;     // the bomb key may drop a bomb
    double click = 0;        // 1 during the bomb lock: no marker, no bomb
    double bullet = 0;       // weapon level, copied from obj_control in every step
    double hp = kStartingHp; // copy of obj_control's hp, refreshed in every step
    double hurt = 0;         // 1 while invulnerable after a hit

    static constexpr rt::Rect kBombKey = hud::kBombKey;
    // Where each stage room places it.
    static constexpr double kStartX = 256, kRow = 560;
    // The steering marker stands this far above the finger.
    static constexpr double kMarkerOffset = 128;

    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override;
    void on_global_touch_press() override;
    void on_global_touch_hold() override;
    void on_global_touch_release() override;
    void on_key_hold(rt::Key key) override;
    void on_key_release(rt::Key key) override;
    void on_room_end() override { remove_bomb_key(); }

    // Contact with an enemy or an enemy shot.
    void hit();

  private:
    void fire_volley();
    void drop_shards();
    void add_bomb_key();
    void remove_bomb_key();
};

} // namespace game
