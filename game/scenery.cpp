#include "game/scenery.hpp"

#include "game/settings.hpp"
#include "runtime/engine.hpp"

namespace game {

// A store link is opened only as a web address, through the platform's URL
// call: a settings file must never make the game run something else.
void StoreButton::on_touch_release() {
    rt::Engine& e = engine();
    const settings::StoreLink& setting = settings::kStoreLinks[link_];
    std::string link = e.setting(setting.key, setting.fallback);
    if (rt::is_web_url(link)) e.urls().open_url(link);
}

void obj_Island1::on_create() {
    depth = 100; // under everything that flies
    set_vspeed(kDrift);
}

void obj_Island1::on_step() {
    rt::Engine& e = engine();
    if (y <= e.room_height()) return;
    x = e.random_real(0, e.room_width());
    y = kReenterY;
}

} // namespace game
