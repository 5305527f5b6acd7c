#include "game/obj_set.hpp"

#include "game/ads.hpp"
#include "game/button.hpp"
#include "game/globals.hpp"
#include "game/obj_control.hpp"
#include "game/save.hpp"
#include "game/shop.hpp"
#include "runtime/sprite.hpp"
#include "runtime/whole_number.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr const char* kShopRoom = "rm_buy";
constexpr const char* kFont = "fnt_hud";
constexpr rt::Color kWhite{255, 255, 255, 255};

struct ShopKey {
    rt::Rect rect;
    rt::Key key;
    rt::VirtualKeyHandle Globals::*handle;
    const char* picture; // drawn at the rectangle's corner
};
// In the order they are added.
constexpr ShopKey kShopKeys[] = {
    {{192, 560, 96, 48}, rt::Key::space, &Globals::Next, "spr_next"},
    {{24, 560, 144, 48}, rt::Key::shift, &Globals::Upgrade, "spr_upgrade"},
    {{416, 640, 96, 48}, rt::Key::alt, &Globals::Back, "spr_back"},
};
// The order their pictures are drawn in: upgrade, next, back.
constexpr int kShopKeyDrawOrder[] = {1, 0, 2};

// The experience bar is full at this value, which stands for a level band's need.
constexpr double kExprBarFull = 100;

void draw(rt::Engine& e, rt::Renderer& r, const char* name, double frame, double px, double py) {
    const rt::Sprite& s = e.sprite(name);
    int f = std::clamp(static_cast<int>(std::floor(frame)), 0, s.frames - 1);
    r.draw_sprite(s, f, px, py);
}

std::string whole(double v) {
    return std::to_string(static_cast<long long>(std::floor(v)));
}

} // namespace

bool obj_set::in_shop() const {
    return engine().room_name() == kShopRoom;
}

void obj_set::on_create() {
    if (in_shop()) add_shop_keys();
    hp = kStartingHp;
    expr = 0;
    set_alarm(0, kFirstBanner);
}

void obj_set::add_shop_keys() {
    remove_shop_keys(); // never a second set
    Globals& g = globals(engine());
    for (const ShopKey& k : kShopKeys)
        g.*k.handle = engine().input().add_virtual_key(k.rect, k.key);
}

void obj_set::remove_shop_keys() {
    Globals& g = globals(engine());
    for (const ShopKey& k : kShopKeys) {
        if (g.*k.handle) engine().input().remove_virtual_key(g.*k.handle);
        g.*k.handle = {};
    }
}

void obj_set::on_room_end() {
    if (in_shop()) remove_shop_keys();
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
    if (!in_shop()) return;
    if (key == rt::Key::space || key == rt::Key::alt || key == rt::Key::shift)
        engine().play_sound(kClickSound);
}

void obj_set::on_key_release(rt::Key key) {
    if (!in_shop()) return;
    rt::Engine& e = engine();
    if (key == rt::Key::space || key == rt::Key::alt) {
        control(e).kils = 0;
        save_game(e);
        e.goto_room(key == rt::Key::space ? "lv1" : "rm_main");
    } else if (key == rt::Key::shift) {
        purchase_pass(e);
    }
}

void obj_set::on_draw_gui(rt::Renderer& r) {
    rt::Engine& e = engine();
    const obj_control& c = control(e);
    draw(e, r, "spr_hud_panel", image_index, 0, 628);
    draw(e, r, "spr_score_icon", 0, 8, 668);
    draw(e, r, "spr_expr_bar", expr, 160, 636);
    draw(e, r, "spr_expr_frame", 0, 160, 636);
    r.draw_text(kFont, 40, 662, whole(e.score), kWhite);
    r.draw_text(kFont, 240, 662, whole(c.level), kWhite);
    r.draw_text(kFont, 192, 662, "Lv.", kWhite);
    draw(e, r, "spr_live_bar1", hp, 8, 636);
    draw(e, r, "spr_live_bar2", hp, 8, 636);
    if (in_shop())
        for (int i : kShopKeyDrawOrder)
            draw(e, r, kShopKeys[i].picture, 0, kShopKeys[i].rect.x, kShopKeys[i].rect.y);
    if (rt::is_whole_in(c.bullet, 0, kWeaponLevels))
        draw(e, r, "spr_wepons_dr", c.bullet, 306, 640);
    if (rt::is_whole_in(c.magie, 1, kMostBombs)) draw(e, r, "spr_bonus_dr", c.magie, 362, 640);
}

} // namespace game
