#pragma once
// The training room's hint on how to play.

#include "runtime/instance.hpp"
#include "runtime/types.hpp"

namespace game {

// Two lines across the room's middle for its first seconds: steering and
// firing, then bombing as the stock allows it (a new player has no bomb, and
// the key then does nothing).
class obj_training_hint : public rt::Instance {
    RT_OBJECT(obj_training_hint, nullptr)
  public:
    static constexpr int kShownFrames = 6 * 30;
    static constexpr rt::Rect kBand{0, 300, 512, 72}; // the dark band the lines stand on
    int age = 0;                                      // frames since the room began
    void on_step() override { ++age; }
    void on_draw_gui(rt::Renderer& r) override;
};

} // namespace game
