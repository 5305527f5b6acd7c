#pragma once
// The promotion buttons and the drifting island.

#include "game/button.hpp"

namespace game {

// A button that opens one of the three store links of the settings.
class StoreButton : public Button {
  public:
    explicit StoreButton(int link) : link_(link) {}
    void on_touch_release() override;

  private:
    int link_; // 0-2
};

class obj_prom1 : public StoreButton {
    RT_OBJECT(obj_prom1, "spr_prom1")
  public:
    obj_prom1() : StoreButton(0) {}
};

class obj_prom2 : public StoreButton {
    RT_OBJECT(obj_prom2, "spr_prom2")
  public:
    obj_prom2() : StoreButton(1) {}
};

class obj_prom3 : public StoreButton {
    RT_OBJECT(obj_prom3, "spr_prom3")
  public:
    obj_prom3() : StoreButton(2) {}
};

// An island drifting down under the play, back above the top at a new x.
class obj_Island1 : public rt::Instance {
    RT_OBJECT(obj_Island1, "spr_island1")
  public:
    static constexpr double kDrift = 2;
    static constexpr double kReenterY = -65;
    void on_create() override;
    void on_step() override;
};

} // namespace game
