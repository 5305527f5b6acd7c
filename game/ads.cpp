#include "game/ads.hpp"

#include "game/globals.hpp"
#include "runtime/engine.hpp"

namespace game {

void scr_showInterstitial(rt::Engine& e) {
    if (e.ads().interstitial_status() == "Ready") e.ads().show_interstitial();
}

void obj_ads::on_create() {
    const std::string& id = globals(engine()).bannerId;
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
