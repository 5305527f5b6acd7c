#include "game/shop.hpp"

#include "game/button.hpp"
#include "game/game.hpp"
#include "game/globals.hpp"
#include "game/obj_control.hpp"
#include "game/save.hpp"
#include "runtime/engine.hpp"

#include <iterator>

namespace game {

namespace {

constexpr const char* kUpgradeSound = "snd_upgrade";

struct ShopKey {
    rt::Rect rect;
    rt::Key key;
    rt::VirtualKeyHandle Globals::*handle;
    const char* picture; // drawn at the rectangle's corner
};
// In the order they are added.
constexpr ShopKey kShopKeys[] = {
    {{192, 560, 96, 48}, rt::Key::space, &Globals::Space, "spr_next"},
    {{24, 560, 144, 48}, rt::Key::shift, &Globals::Shift, "spr_upgrade"},
    {{416, 640, 96, 48}, rt::Key::alt, &Globals::Alt, "spr_back"},
};
// The order their pictures are drawn in: upgrade, next, back.
constexpr int kShopKeyDrawOrder[] = {1, 0, 2};

struct SkilsOffer {
    int frame;
    bool bombs; // else hit points
    double value;
    double price;
};
constexpr SkilsOffer kSkilsOffers[] = {
    {1, false, 8, 250}, {2, false, 12, 500}, {3, false, 16, 1000},
    {4, true, 1, 200},  {5, true, 2, 400},   {6, true, 3, 800},
};

// Price of weapon level k (index k); level k also needs pilot level k.
constexpr double kWeaponPrices[] = {0,     1000,  2000,  4000,  7000,  10000, 20000,
                                    40000, 50000, 60000, 70000, 80000, 99000};
static_assert(std::size(kWeaponPrices) == kWeaponLevels + 1);

struct ShipOffer {
    int frame;
    double ship;
    double price;
    double level_above;
};
constexpr ShipOffer kShipOffers[] = {{1, 2, 25000, 4}, {2, 3, 50000, 9}};

// The hit-point item's frame for hp, or -1 where no row holds it.
int hp_frame(double hp) {
    if (hp == kStartingHp) return 1;
    if (hp > kStartingHp && hp <= 8) return 2;
    if (hp > 8 && hp <= 12) return 3;
    if (hp > 12 && hp <= 16) return obj_skils::kFullHp;
    return -1;
}

int bomb_frame(double magie) {
    for (int m = 0; m <= kMostBombs; ++m)
        if (magie == m) return 4 + m;
    return -1;
}

bool lit(rt::Engine& e, const rt::Instance& item) {
    rt::Box mine;
    if (!item.collision_box(mine)) return false;
    bool any = false;
    e.each<obj_lumina>([&](obj_lumina& light) {
        rt::Box theirs;
        any = any || (light.collision_box(theirs) && theirs.overlaps(mine));
    });
    return any;
}

} // namespace

void ShopItem::on_touch_press() {
    rt::Engine& e = engine();
    e.play_sound(kClickSound);
    e.destroy_all<obj_lumina>();
    e.create<obj_lumina>(x, y);
}

void obj_skils::on_create() {
    ShopItem::on_create();
    viata = 0;
}

void obj_skils::on_step() {
    const obj_control& c = control(engine());
    int frame = viata == 0 ? hp_frame(c.hp) : bomb_frame(c.magie);
    if (frame >= 0) image_index = frame;
}

void obj_weapon::on_step() {
    obj_control& c = control(engine());
    for (int k = 1; k <= kWeaponLevels; ++k)
        if (c.bulletN(k) == 1 && image_index == k) image_index = kOwned + k;
}

void obj_ships::on_step() {
    for (const ShipOffer& o : kShipOffers)
        if (image_index == o.frame && control(engine()).ship > o.frame) destroy();
}

namespace {

// Buys or takes up whatever the light is on, then puts the light out.
void purchase_pass(rt::Engine& e) {
    obj_control& c = control(e);
    auto sell_if = [&e](bool allowed, double price) {
        if (!allowed) {
            e.play_sound(kCancelSound);
            return false;
        }
        e.score -= price;
        e.play_sound(kUpgradeSound);
        return true;
    };
    e.each<obj_skils>([&](obj_skils& item) {
        if (!lit(e, item)) return;
        for (const SkilsOffer& o : kSkilsOffers)
            if (item.image_index == o.frame && sell_if(e.score > o.price, o.price))
                (o.bombs ? c.magie : c.hp) = o.value;
    });
    e.each<obj_ships>([&](obj_ships& item) {
        if (!lit(e, item)) return;
        for (const ShipOffer& o : kShipOffers)
            if (item.image_index == o.frame &&
                sell_if(e.score > o.price && c.level > o.level_above, o.price))
                c.ship = o.ship;
    });
    e.each<obj_weapon>([&](obj_weapon& item) {
        if (!lit(e, item)) return;
        for (int k = 1; k <= kWeaponLevels; ++k) {
            double price = kWeaponPrices[k];
            if (item.image_index == k && sell_if(e.score > price && c.level >= k, price)) {
                c.bullet = k;
                c.bulletN(k) = 1;
                item.image_index = obj_weapon::kOwned + k;
            }
        }
        // An owned weapon, just bought or not, is taken into use for nothing.
        for (int k = 1; k <= kWeaponLevels; ++k) {
            if (item.image_index == obj_weapon::kOwned + k) {
                c.bullet = k;
                e.play_sound(kClickSound);
            }
        }
    });
    e.destroy_all<obj_lumina>();
}

} // namespace

namespace shop_keys {

void add(rt::Engine& e) {
    remove(e);
    Globals& g = globals(e);
    for (const ShopKey& k : kShopKeys)
        g.*k.handle = e.input().add_virtual_key(k.rect, k.key);
}

void remove(rt::Engine& e) {
    Globals& g = globals(e);
    for (const ShopKey& k : kShopKeys) {
        if (g.*k.handle) e.input().remove_virtual_key(g.*k.handle);
        g.*k.handle = {};
    }
}

void press(rt::Engine& e, rt::Key key) {
    if (key == rt::Key::space || key == rt::Key::alt || key == rt::Key::shift)
        e.play_sound(kClickSound);
}

void release(rt::Engine& e, rt::Key key) {
    if (key == rt::Key::space || key == rt::Key::alt) {
        control(e).kils = 0;
        save_game(e);
        e.goto_room(key == rt::Key::space ? "lv1" : "rm_main");
    } else if (key == rt::Key::shift) {
        purchase_pass(e);
    }
}

void draw(rt::Engine& e, rt::Renderer& r) {
    for (int i : kShopKeyDrawOrder)
        r.draw_sprite(e.sprite(kShopKeys[i].picture), 0, kShopKeys[i].rect.x, kShopKeys[i].rect.y);
}

} // namespace shop_keys

void add_shop_collisions(rt::Engine& e) {
    // A light on a full item goes out at once: nothing is left to buy there.
    e.on_collision<obj_lumina, obj_skils>([](obj_lumina& light, obj_skils& item) {
        if (item.image_index == obj_skils::kFullHp || item.image_index == obj_skils::kFullBombs) {
            light.engine().play_sound(kCancelSound);
            light.destroy();
        }
    });
}

} // namespace game
