#pragma once
// The loading screen, the main menu with the new-game confirmation, and the
// mission select.

#include "game/button.hpp"

namespace game {

class obj_loading : public rt::Instance {
    RT_OBJECT(obj_loading, "spr_loading")
  public:
    static constexpr int kShownFor = 90;
    void on_create() override;
    void on_alarm(int index) override;
};

// New game: asks first when there is progress to lose.
class obj_new : public Button {
    RT_OBJECT(obj_new, "spr_new")
  public:
    void on_touch_release() override;
};

// The question of the new-game confirmation; it brings its two buttons.
class obj_are_you : public rt::Instance {
    RT_OBJECT(obj_are_you, "spr_are_you")
  public:
    void on_create() override;
};

class obj_yes : public Button {
    RT_OBJECT(obj_yes, "spr_yes")
  public:
    void on_create() override { depth = -11; }
    void on_touch_release() override;
};

class obj_no : public Button {
    RT_OBJECT(obj_no, "spr_no")
  public:
    void on_create() override { depth = -11; }
    void on_touch_release() override;
};

// Continue: out of sight and reach until there is a stage to continue.
class obj_continue : public Button {
    RT_OBJECT(obj_continue, "spr_continue")
  public:
    static constexpr double kHiddenAt = -100;
    void on_create() override;
    void on_step() override;
    void on_touch_release() override;

  private:
    void place_for_stage();
};

class obj_training : public Button {
    RT_OBJECT(obj_training, "spr_training")
  public:
    void on_touch_release() override;
};

class obj_exit : public Button {
    RT_OBJECT(obj_exit, "spr_exit")
  public:
    void on_touch_release() override;
};

// A mission button: its frame, 1 to 18, names the room lv1 to lv18 it enters.
class obj_misiuniA : public Button {
    RT_OBJECT(obj_misiuniA, "spr_misiuniA")
  public:
    static constexpr int kMissions = 18;
    void on_create() override { image_speed = 0; }
    void on_touch_release() override;
};

// A mission picture with a fixed frame.
class obj_misiuniB : public rt::Instance {
    RT_OBJECT(obj_misiuniB, "spr_misiuniB")
  public:
    void on_create() override { image_speed = 0; }
};

// The frames the mission room gives its 35 instances, in placement order:
// eighteen buttons, then seventeen pictures.
inline constexpr int kMissionButtonFrames[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,
                                               10, 11, 13, 14, 12, 15, 16, 17, 18};
inline constexpr int kMissionPictureFrames[] = {2,  3,  6,  5,  4,  7,  8,  9, 10,
                                                11, 12, 15, 14, 13, 16, 17, 18};

} // namespace game
