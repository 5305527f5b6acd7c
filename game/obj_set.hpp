#pragma once
// The heads-up display along the bottom of the screen. It runs the banner
// advertisement's cycle everywhere, and in the shop it holds the shop's keys.

#include "game/progress.hpp"
#include "runtime/instance.hpp"

namespace game {

class obj_set : public rt::Instance {
    RT_OBJECT(obj_set, "spr_hud_panel")
  public:
    static constexpr int kFirstBanner = 1; // frames after creation
    static constexpr int kBannerEvery = 450;
    double hp = kStartingHp;
    double expr = 0; // experience scaled to 0-100 over the current level band

    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_key_press(rt::Key key) override;
    void on_key_release(rt::Key key) override;
    void on_room_end() override;
    void on_draw(rt::Renderer&) override {} // all of it is on the GUI layer
    void on_draw_gui(rt::Renderer& r) override;

  private:
    bool in_shop() const;
};

} // namespace game
