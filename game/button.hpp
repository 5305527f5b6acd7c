#pragma once
// What every button of the menus, the result screen and the promotions shares:
// a press on it clicks; each type acts on the release.

#include "runtime/instance.hpp"

namespace game {

inline constexpr const char* kClickSound = "snd__click";
inline constexpr const char* kCancelSound = "snd_cancel";

class Button : public rt::Instance {
  public:
    void on_touch_press() override;
};

} // namespace game
