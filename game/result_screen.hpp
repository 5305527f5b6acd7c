#pragma once
// The result room: the stage number, the kill rating rolling to its frame,
// and the ways on (next, once the stage is passed) and back (retry).

#include "game/button.hpp"

namespace game {

// Shows the current stage and brings in the two items one after the other.
class obj_stage_menu : public rt::Instance {
    RT_OBJECT(obj_stage_menu, "spr_stage_menu")
  public:
    static constexpr int kKillsAfter = 30;
    static constexpr int kRatingAfter = 60;
    double stage = 1;
    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override;
};

// The first item obj_stage_menu brings in: the enemies shot down and the
// number that passes the stage.
class obj_nemy_kill : public rt::Instance {
    RT_OBJECT(obj_nemy_kill, "spr_nemy_kill")
  public:
    void on_draw(rt::Renderer& r) override;
};

// The rating: its frames roll until the alarm stops them on the one earned.
class obj_procentaj : public rt::Instance {
    RT_OBJECT(obj_procentaj, "spr_procentaj")
  public:
    static constexpr int kRollFrames = 45;
    static constexpr double kPassMark = 10;
    double procentaj = 0;
    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override;
    void on_draw(rt::Renderer& r) override; // with the pass mark named under its track
};

// The next button; its frame is its state: 0 locked, 1 open.
class obj_next2 : public rt::Instance {
    RT_OBJECT(obj_next2, "spr_next2")
  public:
    void on_create() override;
    void on_touch_press() override;
    void on_touch_release() override;
};

class obj_retry : public Button {
    RT_OBJECT(obj_retry, "spr_retry")
  public:
    void on_touch_release() override;
};

// Shown after the last stage is passed.
class obj_congradulation : public rt::Instance {
    RT_OBJECT(obj_congradulation, "spr_congradulation")
  public:
    void on_create() override { image_speed = 0.1; }
};

} // namespace game
