#include "game/shop.hpp"

#include "game/button.hpp"
#include "game/globals.hpp"
#include "game/obj_control.hpp"
#include "game/palette.hpp"
#include "game/room_names.hpp"
#include "game/save.hpp"
#include "runtime/engine.hpp"
#include "runtime/whole_number.hpp"

#include <iterator>
#include <string>

namespace game {

namespace {

constexpr const char* kUpgradeSound = "snd_upgrade";

// An item's tag: the price at its foot, right of the weapon's number and the
// pips, and the pilot level it needs in its top-left corner, where an owned or
// full item says so instead; each over a dark shadow to read on any picture.
// The badge sits in the top-right corner. What the upgrade key would refuse
// is drawn red, its badge grey.
struct TagStyle {
    const char* font;
    double price_right, price_top; // from the item's centre
    double need_left, need_top;
    double badge_x, badge_y;
    double shadow;
    rt::Color ink_shadow, price, price_short, paid, need, need_short;
};
constexpr TagStyle kTag{"fnt_small",
                        40,
                        26,
                        -43,
                        -42,
                        36,
                        -35,
                        1,
                        palette::kShadow,
                        palette::kGold,
                        palette::kRed,
                        palette::kGreen,
                        palette::kPale,
                        palette::kRed};
constexpr const char* kBadge = "spr_badge";
enum BadgeFrame { kBadgeBuy = 0, kBadgeRefused = 1, kBadgePaid = 2 };
constexpr const char* kOwnedText = "OWNED";
constexpr const char* kFullText = "FULL";
constexpr const char* kNeedText = "PILOT ";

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
// The hit-point rows come first: the steps up from kStartingHp, in order.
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

// Whether the upgrade key would sell `o` now: the one test for the purchase
// and for how the item is drawn.
struct Verdict {
    bool score = false, pilot = false;
    bool sells() const { return score && pilot; }
};
Verdict judge(rt::Engine& e, const Offer& o) {
    return {e.score > o.price, !o.gate || o.gate->met(control(e).level)};
}

const SkilsOffer* skils_offer(double frame) {
    for (const SkilsOffer& o : kSkilsOffers)
        if (frame == o.frame) return &o;
    return nullptr;
}

const ShipOffer* ship_offer(double frame) {
    for (const ShipOffer& o : kShipOffers)
        if (frame == o.frame) return &o;
    return nullptr;
}

// The weapon level offered at `frame`, or 0.
int weapon_offered(double frame) {
    for (int k = 1; k <= kWeaponLevels; ++k)
        if (frame == k) return k;
    return 0;
}

// The hit-point item's frame for hp: hp counts as the lowest step at or above
// it, and the item sells the step after that one (full from the last); -1
// below the start or above the top step.
int hp_frame(double hp) {
    if (hp == kStartingHp) return kSkilsOffers[0].frame;
    double below = kStartingHp;
    for (std::size_t i = 0; i < std::size(kSkilsOffers) && !kSkilsOffers[i].bombs; ++i) {
        const double step = kSkilsOffers[i].value;
        if (hp > below && hp <= step) {
            const bool top = i + 1 == std::size(kSkilsOffers) || kSkilsOffers[i + 1].bombs;
            return top ? obj_skils::kFullHp : kSkilsOffers[i + 1].frame;
        }
        below = step;
    }
    return -1;
}

int bomb_frame(double magie) {
    for (int m = 0; m <= kMostBombs; ++m)
        if (magie == m) return 4 + m;
    return -1;
}

// Whether the selection light is on the item.
bool is_selected(rt::Engine& e, const rt::Instance& item) {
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

void ShopItem::on_draw(rt::Renderer& r) {
    rt::Instance::on_draw(r);
    const TagStyle& s = kTag;
    auto shadowed = [&](double tx, double ty, const std::string& text, rt::Color ink,
                        rt::Align align) {
        r.draw_text(s.font, tx + s.shadow, ty + s.shadow, text, s.ink_shadow, align);
        r.draw_text(s.font, tx, ty, text, ink, align);
    };
    const double price_x = x + s.price_right, price_y = y + s.price_top;
    int badge = kBadgePaid;
    if (const std::optional<Offer> o = offer()) {
        const Verdict v = judge(engine(), *o);
        shadowed(price_x, price_y, rt::whole_text(o->price), v.score ? s.price : s.price_short,
                 rt::Align::right);
        if (o->gate) {
            const double need = o->gate->above ? o->gate->level + 1 : o->gate->level;
            shadowed(x + s.need_left, y + s.need_top, kNeedText + rt::whole_text(need),
                     v.pilot ? s.need : s.need_short, rt::Align::left);
        }
        badge = v.sells() ? kBadgeBuy : kBadgeRefused;
    } else if (const char* paid = paid_text()) {
        shadowed(x + s.need_left, y + s.need_top, paid, s.paid, rt::Align::left);
    } else {
        return;
    }
    r.draw_sprite(engine().sprite(kBadge), badge, x + s.badge_x, y + s.badge_y);
}

std::optional<Offer> obj_skils::offer() const {
    if (const SkilsOffer* o = skils_offer(image_index)) return Offer{o->price, {}};
    return {};
}

void obj_skils::deliver(obj_control& c) {
    if (const SkilsOffer* o = skils_offer(image_index)) (o->bombs ? c.magie : c.hp) = o->value;
}

const char* obj_skils::paid_text() const {
    return image_index == kFullHp || image_index == kFullBombs ? kFullText : nullptr;
}

std::optional<Offer> obj_weapon::offer() const {
    if (int k = weapon_offered(image_index))
        return Offer{kWeaponPrices[k], PilotGate{double(k), false}};
    return {};
}

void obj_weapon::deliver(obj_control& c) {
    if (int k = weapon_offered(image_index)) {
        c.bullet = k;
        c.bulletN(k) = 1;
        image_index = kOwned + k;
    }
}

const char* obj_weapon::paid_text() const {
    return image_index > kOwned ? kOwnedText : nullptr;
}

std::optional<Offer> obj_ships::offer() const {
    if (const ShipOffer* o = ship_offer(image_index))
        return Offer{o->price, PilotGate{o->level_above, true}};
    return {};
}

void obj_ships::deliver(obj_control& c) {
    if (const ShipOffer* o = ship_offer(image_index)) c.ship = o->ship;
}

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

// Sells each item of type T the light is on, if the score and pilot level
// allow, else plays the refusal; then runs `after` on it.
template <class T, class After> void sell_selected(rt::Engine& e, After after) {
    e.each<T>([&](T& item) {
        if (!is_selected(e, item)) return;
        if (const std::optional<Offer> o = item.offer()) {
            if (judge(e, *o).sells()) {
                e.score -= o->price;
                e.play_sound(kUpgradeSound);
                item.deliver(control(e));
            } else {
                e.play_sound(kCancelSound);
            }
        }
        after(item);
    });
}

// Buys or takes up whatever the light is on, then puts the light out.
void upgrade_selected(rt::Engine& e) {
    auto nothing = [](ShopItem&) {};
    sell_selected<obj_skils>(e, nothing);
    sell_selected<obj_ships>(e, nothing);
    // An owned weapon, just bought or not, is taken into use for nothing.
    sell_selected<obj_weapon>(e, [&e](obj_weapon& item) {
        for (int k = 1; k <= kWeaponLevels; ++k) {
            if (item.image_index == obj_weapon::kOwned + k) {
                control(e).bullet = k;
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
        obj_control& c = control(e);
        c.kils = 0;
        save_game(e, c);
        e.goto_room(key == rt::Key::space ? kStageRoom : kMainRoom);
    } else if (key == rt::Key::shift) {
        upgrade_selected(e);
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
