#include "game/ads.hpp"

#include "game/globals.hpp"
#include "game/palette.hpp"
#include "game/scenery.hpp"
#include "runtime/engine.hpp"

namespace game {

rt::HouseAds house_ads() {
    // Takes the picture from the button's type, so a changed default sprite changes the ad too.
    auto picture = [](const rt::TypeInfo& t) { return std::string(t.default_sprite); };
    return {{{picture(obj_prom1::static_type()), "ROCKET RUN", "Fly a rocket through the stars"},
             {picture(obj_prom2::static_type()), "GEM TUMBLE", "Match gems, set off cascades"},
             {picture(obj_prom3::static_type()), "STREET DASH", "Race the city's night streets"}},
            "spr_ad_card",
            {palette::kWhite, palette::kGold, palette::kSteel}};
}

void scr_showInterstitial(rt::Engine& e) {
    if (e.ads().interstitial_status() == rt::kInterstitialReady) e.ads().show_interstitial();
}

void obj_ads::on_create() {
    const std::string& id = globals(engine()).bannerId;
    // The id is registered before a banner is added under it.
    engine().ads().init(id);
    engine().ads().add_banner(id, kBannerSizeType);
    set_alarm(0, kLifetime);
}

void obj_ads::on_alarm(int index) {
    if (index == 0) destroy();
}

void obj_ins::on_alarm(int index) {
    if (index == 0) scr_showInterstitial(engine());
}

} // namespace game
