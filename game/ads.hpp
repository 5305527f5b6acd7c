#pragma once
// The game's side of advertising: showing a ready interstitial, the
// short-lived banner object, and the interstitial timer of the shop.

#include "runtime/ads_local.hpp"
#include "runtime/instance.hpp"

namespace game {

// What the local ads stand-ins show: the three promoted titles, with the
// promotion buttons' pictures.
rt::HouseAds house_ads();

// Shows the interstitial if one has loaded; otherwise does nothing.
void scr_showInterstitial(rt::Engine& e);

// Adds a banner and is gone kLifetime frames later; the banner stays.
class obj_ads : public rt::Instance {
    RT_OBJECT(obj_ads, nullptr)
  public:
    static constexpr int kBannerSizeType = 1;
    static constexpr int kLifetime = 15;
    void on_create() override;
    void on_alarm(int index) override;
};

// Shows the interstitial, when one is ready, kDelay frames after it is made.
class obj_ins : public rt::Instance {
    RT_OBJECT(obj_ins, nullptr)
  public:
    static constexpr int kDelay = 2;
    void on_create() override { set_alarm(0, kDelay); }
    void on_alarm(int index) override;
};

} // namespace game
