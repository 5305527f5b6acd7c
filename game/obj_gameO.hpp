#pragma once
#include "runtime/instance.hpp"

namespace game {

// The game-over banner, made where the plane's explosion ends.
class obj_gameO : public rt::Instance {
    RT_OBJECT(obj_gameO, "spr_gameO")
  public:
    void on_create() override;
    void on_alarm(int index) override;
};

} // namespace game
