#include "game/obj_set.hpp"

#include "game/ads.hpp"
#include "game/hud_layout.hpp"
#include "game/obj_control.hpp"
#include "game/palette.hpp"
#include "game/progress.hpp"
#include "game/room_names.hpp"
#include "game/shop.hpp"
#include "runtime/engine.hpp"
#include "runtime/sprite.hpp"
#include "runtime/whole_number.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr const char* kFont = "fnt_hud";
constexpr const char* kCaptionFont = "fnt_tiny";

// The experience bar is full at this value, which stands for a level band's need.
constexpr double kExprBarFull = 100;

// The sprite at `frame` floored and held to the frames it has: a gauge's value
// may run past them.
void draw_hud_sprite(rt::Engine& e, rt::Renderer& r, const char* name, double frame, rt::Point at) {
    const rt::Sprite& s = e.sprite(name);
    // Clamped as a real first: a field far out of range is no integer overflow.
    double whole = std::isfinite(frame) ? std::floor(frame) : 0;
    int f = static_cast<int>(std::clamp(whole, 0.0, double(s.frames - 1)));
    r.draw_sprite(s, f, at.x, at.y);
}

void draw_hud_text(rt::Renderer& r, rt::Point at, const std::string& s) {
    r.draw_text(kFont, at.x, at.y, s, palette::kWhite);
}

} // namespace

bool obj_set::in_shop() const {
    return engine().room_name() == kShopRoom;
}

void obj_set::on_create() {
    if (in_shop()) shop_keys::add(engine());
    hp = kStartingHp;
    expr = 0;
    set_alarm(0, kFirstBanner);
}

void obj_set::on_room_end() {
    if (in_shop()) shop_keys::remove(engine());
}

void obj_set::on_step() {
    const obj_control& c = control(engine());
    hp = c.hp;
    for (const LevelBand& b : kLevelBands)
        if (c.level > b.above && c.level < b.below) expr = c.expr / (b.need / kExprBarFull);
}

void obj_set::on_alarm(int index) {
    if (index != 0) return;
    engine().create<obj_ads>(0, 0);
    set_alarm(0, kBannerEvery);
}

// The shop's keys act in the shop only, so a desktop keyboard's space or alt
// during a stage neither saves nor leaves it.
void obj_set::on_key_press(rt::Key key) {
    if (in_shop()) shop_keys::press(engine(), key);
}

void obj_set::on_key_release(rt::Key key) {
    if (in_shop()) shop_keys::release(engine(), key);
}

void obj_set::on_draw_gui(rt::Renderer& r) {
    rt::Engine& e = engine();
    const obj_control& c = control(e);
    draw_hud_sprite(e, r, "spr_hud_panel", image_index, hud::kPanel);
    draw_hud_sprite(e, r, "spr_score_icon", 0, hud::kScoreIcon);
    draw_hud_sprite(e, r, "spr_expr_bar", expr, hud::kExprBar);
    draw_hud_sprite(e, r, "spr_expr_frame", 0, hud::kExprBar);
    draw_hud_text(r, hud::kScore, rt::whole_text(e.score));
    draw_hud_text(r, hud::kLevel, rt::whole_text(c.level));
    draw_hud_text(r, hud::kLevelLabel, "Lv.");
    draw_hud_sprite(e, r, "spr_live_bar1", hp, hud::kLifeBars);
    draw_hud_sprite(e, r, "spr_live_bar2", hp, hud::kLifeBars);
    if (in_shop()) shop_keys::draw(e, r);
    if (rt::is_whole_in(c.bullet, 0, kWeaponLevels))
        draw_hud_sprite(e, r, "spr_wepons_dr", c.bullet, hud::kWeapon);
    if (rt::is_whole_in(c.magie, 1, kMostBombs))
        draw_hud_sprite(e, r, "spr_bonus_dr", c.magie, {hud::kBombKey.x, hud::kBombKey.y});
    for (const hud::Caption& cap : hud::kCaptions)
        r.draw_text(kCaptionFont, cap.at.x, cap.at.y, cap.text, palette::kSteel, cap.align);
}

} // namespace game
