// The shop: selection, the purchase pass with its prices and gates, the keys.
#include "game/globals.hpp"
#include "game/obj_set.hpp"
#include "game/save.hpp"
#include "game/shop.hpp"
#include "screens_harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace {

using namespace game;
using Sounds = std::vector<std::string>;

struct Point {
    double x, y;
};
constexpr Point kHpItem{64, 128}, kBombItem{192, 128}, kPlane2{320, 128}, kPlane3{448, 128};
Point weapon_item(int k) {
    return {64.0 + 128 * ((k - 1) % 4), 240.0 + 112 * ((k - 1) / 4)};
}
constexpr Point kUpgradeKey{96, 584}, kNextKey{240, 584}, kBackKey{464, 664};

const Sounds kBought{"snd__click", "snd_upgrade"};
const Sounds kRefused{"snd__click", "snd_cancel"};

// A game standing in the shop, the save load behind it.
struct ShopVisit {
    test::Game g;
    obj_control& c;
    explicit ShopVisit(double score, double level = 1) : c((g.boot_past_load(), g.ctl())) {
        test::quiet_schedules(g);
        g.e.score = score;
        c.level = level;
    }
    void open() {
        g.enter("rm_buy");
        g.run(1); // the items take their frames
    }
    // Presses and lifts: the sounds of the press's frame and of the lift's.
    std::pair<Sounds, Sounds> press_and_lift(Point p) {
        std::size_t from = g.platform.audio.calls.size();
        g.touch(p.x, p.y);
        g.run(1);
        Sounds pressed = test::sounds_since(g, from);
        from = g.platform.audio.calls.size();
        g.lift();
        g.run(1);
        return {pressed, test::sounds_since(g, from)};
    }
    // Selects the item at p; returns the sounds of the press, the lift playing none.
    Sounds select(Point p) {
        auto [pressed, lifted] = press_and_lift(p);
        EXPECT_EQ(lifted, Sounds{}) << "lifted off the item";
        return pressed;
    }
    // Releases the upgrade key; returns the sounds from its press on, the
    // press itself having played the click alone.
    Sounds upgrade() {
        auto [pressed, released] = press_and_lift(kUpgradeKey);
        EXPECT_EQ(pressed, Sounds{"snd__click"}) << "the upgrade key's press";
        pressed.insert(pressed.end(), released.begin(), released.end());
        return pressed;
    }
    Sounds buy(Point p) {
        EXPECT_EQ(select(p), Sounds{"snd__click"}) << "selecting";
        return upgrade();
    }
    template <class T> T* item_at(Point p) {
        T* found = nullptr;
        g.e.each<T>([&](T& t) {
            if (t.x == p.x && t.y == p.y) found = &t;
        });
        return found;
    }
};

// What the hit-point and bomb items show for each value of hp and magie: a
// value no row holds leaves the frame as it was.
TEST(Shop, HitPointAndBombItemsShowTheirRowOfTheTable) {
    struct Case {
        bool bombs;
        double held;
        int frame; // -1: unchanged
    };
    const Case cases[] = {
        {false, 3, -1}, {false, 4, 1},   {false, 5, 2},  {false, 8, 2},   {false, 9, 3},
        {false, 12, 3}, {false, 13, 0},  {false, 16, 0}, {false, 17, -1}, {false, 4.5, 2},
        {true, -1, -1}, {true, 0, 4},    {true, 1, 5},   {true, 2, 6},    {true, 3, 7},
        {true, 4, -1},  {true, 0.5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.bombs ? "bombs " : "hp ") + std::to_string(c.held));
        ShopVisit shop(0);
        // A frame to keep, from a value a row holds.
        shop.c.hp = 8;
        shop.c.magie = 1;
        shop.open();
        Point item = c.bombs ? kBombItem : kHpItem;
        const int before = shop.item_at<obj_skils>(item)->image_index;
        ASSERT_EQ(before, c.bombs ? 5 : 2);
        (c.bombs ? shop.c.magie : shop.c.hp) = c.held;
        shop.g.run(1);
        EXPECT_EQ(shop.item_at<obj_skils>(item)->image_index, c.frame < 0 ? before : c.frame);
        EXPECT_EQ(shop.item_at<obj_skils>(c.bombs ? kHpItem : kBombItem)->image_index,
                  c.bombs ? 2 : 5); // the other item follows its own value
    }
}

// Every row of the price table at its edge: the price itself is too little,
// one more buys; the value bought replaces the old one.
TEST(Shop, HitPointsAndBombsByPrice) {
    struct Case {
        bool bombs;
        double held, price;
        double after;
        int frame_after;
    };
    const Case cases[] = {
        {false, 4, 250, 8, 2},   {false, 5, 500, 12, 3},   {false, 8, 500, 12, 3},
        {false, 9, 1000, 16, 0}, {false, 12, 1000, 16, 0}, {true, 0, 200, 1, 5},
        {true, 1, 400, 2, 6},    {true, 2, 800, 3, 7},
    };
    for (const Case& c : cases) {
        for (double score : {c.price, c.price + 1}) {
            SCOPED_TRACE((c.bombs ? "bombs " : "hp ") + std::to_string(c.held) + " score " +
                         std::to_string(score));
            const bool bought = score > c.price;
            ShopVisit shop(score);
            (c.bombs ? shop.c.magie : shop.c.hp) = c.held;
            shop.open();
            Point item = c.bombs ? kBombItem : kHpItem;
            const int frame_before = shop.item_at<obj_skils>(item)->image_index;
            EXPECT_EQ(shop.buy(item), bought ? kBought : kRefused);
            EXPECT_EQ(c.bombs ? shop.c.magie : shop.c.hp, bought ? c.after : c.held);
            EXPECT_EQ(c.bombs ? shop.c.hp : shop.c.magie, c.bombs ? 4 : 0); // the other kept
            EXPECT_EQ(shop.g.e.score, bought ? 1 : score);
            EXPECT_EQ(shop.g.e.count<obj_lumina>(), 0);
            shop.g.run(1);
            EXPECT_EQ(shop.item_at<obj_skils>(item)->image_index,
                      bought ? c.frame_after : frame_before);
        }
    }
}

// Every weapon level at the edges of its price and of its pilot level.
TEST(Shop, WeaponsByPriceAndPilotLevel) {
    const double prices[] = {1000,  2000,  4000,  7000,  10000, 20000,
                             40000, 50000, 60000, 70000, 80000, 99000};
    struct Try {
        double score_over, level_over; // over the price and over weapon level k
        bool bought;
    };
    // One above the price at level k buys; the price itself, or a level below
    // k, does not; any level above k buys too.
    const Try tries[] = {{1, 0, true}, {0, 0, false}, {1, -1, false}, {1, 8, true}, {0, 8, false}};
    for (int k = 1; k <= 12; ++k) {
        for (const Try& t : tries) {
            const double score = prices[k - 1] + t.score_over, level = k + t.level_over;
            SCOPED_TRACE("weapon " + std::to_string(k) + " level " + std::to_string(level) +
                         " score " + std::to_string(score));
            ShopVisit shop(score, level);
            shop.open();
            Point p = weapon_item(k);
            ASSERT_EQ(shop.item_at<obj_weapon>(p)->image_index, k);
            // A bought weapon is taken into use at once: the click after the upgrade.
            const Sounds bought{"snd__click", "snd_upgrade", "snd__click"};
            EXPECT_EQ(shop.buy(p), t.bought ? bought : kRefused);
            EXPECT_EQ(shop.c.bullet, t.bought ? k : 0);
            for (int other = 1; other <= 12; ++other)
                EXPECT_EQ(shop.c.bulletN(other), t.bought && other == k ? 1 : 0) << other;
            EXPECT_EQ(shop.g.e.score, t.bought ? 1 : score);
            EXPECT_EQ(shop.item_at<obj_weapon>(p)->image_index, t.bought ? 20 + k : k);
            EXPECT_EQ(shop.g.e.count<obj_lumina>(), 0);
        }
    }
}

TEST(Shop, AnOwnedWeaponIsTakenUpAgainForNothing) {
    const std::set<int> owned = {1, 3, 12};
    ShopVisit shop(0, 1);
    for (int k : owned)
        shop.c.bulletN(k) = 1;
    shop.c.bullet = 7;
    shop.open();
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(shop.item_at<obj_weapon>(weapon_item(k))->image_index,
                  owned.count(k) ? 20 + k : k)
            << k;
    for (int k : {3, 12, 1}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(shop.buy(weapon_item(k)), (Sounds{"snd__click", "snd__click"}));
        EXPECT_EQ(shop.c.bullet, k);
        EXPECT_EQ(shop.g.e.score, 0);
        EXPECT_EQ(shop.g.e.count<obj_lumina>(), 0);
    }
}

// The small print drawn over the item at p this frame, shadows left out.
std::set<std::string> tag_at(test::Game& g, Point p) {
    std::set<std::string> out;
    for (const auto& c : g.platform.renderer.calls)
        if (c.kind == rt::headless::DrawCall::label && c.name == "fnt_small" &&
            std::abs(c.x - p.x) <= 48 && std::abs(c.y - p.y) <= 48)
            out.insert(c.text);
    return out;
}

TEST(Shop, EachItemShowsItsPriceAndThePilotLevelItNeeds) {
    ShopVisit shop(0, 1);
    shop.c.bulletN(3) = 1;
    shop.open();
    struct Case {
        Point item;
        std::set<std::string> tag;
    };
    const Case cases[] = {
        {kHpItem, {"250"}},
        {kBombItem, {"200"}},
        {kPlane2, {"25000", "PILOT 5"}},
        {kPlane3, {"50000", "PILOT 10"}},
        {weapon_item(1), {"1000", "PILOT 1"}},
        {weapon_item(3), {"OWNED"}},
        {weapon_item(12), {"99000", "PILOT 12"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tag_at(shop.g, c.item), c.tag) << c.item.x << ", " << c.item.y;

    shop.c.hp = 12;
    shop.c.magie = 2;
    shop.g.run(2); // the frames change in the step, the tags follow in the drawing
    EXPECT_EQ(tag_at(shop.g, kHpItem), (std::set<std::string>{"1000"}));
    EXPECT_EQ(tag_at(shop.g, kBombItem), (std::set<std::string>{"800"}));
    shop.c.hp = 16;
    shop.c.magie = 3;
    shop.g.run(1);
    EXPECT_EQ(tag_at(shop.g, kHpItem), (std::set<std::string>{"FULL"}));
    EXPECT_EQ(tag_at(shop.g, kBombItem), (std::set<std::string>{"FULL"}));
}

// How an item is drawn this frame: the colours of its price and pilot-level
// need (the ink, not the shadow under it) and its badge's frame.
struct Look {
    std::optional<rt::Color> price, need;
    int badge = -1;
};
bool same(const std::optional<rt::Color>& a, const std::optional<rt::Color>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->r == b->r && a->g == b->g && a->b == b->b && a->a == b->a));
}
Look look_at(test::Game& g, Point p, const std::string& price, const std::string& need) {
    Look out;
    for (const auto& c : g.platform.renderer.calls) {
        if (std::abs(c.x - p.x) > 48 || std::abs(c.y - p.y) > 48) continue;
        if (c.kind == rt::headless::DrawCall::label && c.text == price) out.price = c.color;
        if (c.kind == rt::headless::DrawCall::label && c.text == need) out.need = c.color;
        if (c.kind == rt::headless::DrawCall::sprite && c.name == "spr_badge") out.badge = c.frame;
    }
    return out;
}

// At the edges of every item's price and pilot level, as its tag states them,
// the item is drawn available exactly when the upgrade key buys it: the price
// in its own colour while the score is above it, the need while the pilot
// level meets it, and the badge while both hold.
TEST(Shop, AnItemLooksAvailableExactlyWhenTheUpgradeKeyBuysIt) {
    struct Item {
        std::string name;
        Point at;
        double hp = 4, magie = 0;
    };
    std::vector<Item> items = {
        {"hp 4", kHpItem},      {"hp 8", kHpItem, 8},         {"hp 12", kHpItem, 12},
        {"bombs 0", kBombItem}, {"bombs 1", kBombItem, 4, 1}, {"bombs 2", kBombItem, 4, 2},
        {"plane 2", kPlane2},   {"plane 3", kPlane3}};
    for (int k = 1; k <= 12; ++k)
        items.push_back({"weapon " + std::to_string(k), weapon_item(k)});
    std::optional<Look> available;
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        // The tag states the price and the pilot level needed.
        std::string price, need;
        {
            ShopVisit probe(0);
            probe.c.hp = item.hp;
            probe.c.magie = item.magie;
            probe.open();
            for (const std::string& t : tag_at(probe.g, item.at))
                (t.rfind("PILOT ", 0) == 0 ? need : price) = t;
        }
        ASSERT_FALSE(price.empty());
        const double cost = std::stod(price);
        const double level = need.empty() ? 1 : std::stod(need.substr(6));
        for (double score : {cost + 1, cost}) { // the first case buys
            for (double pilot : {level, level - 1}) {
                if (pilot < 1) continue;
                SCOPED_TRACE("score " + std::to_string(score) + " level " + std::to_string(pilot));
                ShopVisit shop(score, pilot);
                shop.c.hp = item.hp;
                shop.c.magie = item.magie;
                shop.open();
                const Look seen = look_at(shop.g, item.at, price, need);
                ASSERT_TRUE(seen.price);
                ASSERT_EQ(seen.need.has_value(), !need.empty());
                const Sounds heard = shop.buy(item.at);
                const bool bought = shop.g.e.score == score - cost;
                EXPECT_EQ(bought, std::count(heard.begin(), heard.end(), "snd_upgrade") == 1);
                EXPECT_EQ(!bought, std::count(heard.begin(), heard.end(), "snd_cancel") == 1);
                EXPECT_EQ(bought, score > cost && pilot >= level);
                if (bought) {
                    if (!available) available = seen;
                    if (!available->need) available->need = seen.need; // the first item with one
                    EXPECT_TRUE(same(seen.price, available->price));
                    EXPECT_EQ(seen.badge, available->badge);
                    if (seen.need) {
                        EXPECT_TRUE(same(seen.need, available->need));
                    }
                    continue;
                }
                // Refused: shown before the tap, each part by its own cause.
                ASSERT_TRUE(available) << "no item was bought before the first refusal";
                EXPECT_NE(seen.badge, available->badge);
                EXPECT_NE(seen.badge, -1);
                EXPECT_EQ(same(seen.price, available->price), score > cost);
                if (seen.need) {
                    EXPECT_EQ(same(seen.need, available->need), pilot >= level);
                }
            }
        }
    }
}

// Each plane at the edges of its price and of its pilot level; an item goes
// once its plane or a better one is flown.
TEST(Shop, PlanesByPilotLevel) {
    struct Case {
        Point item;
        double level, score;
        double ship_after;
        bool plane2_after, plane3_after; // the items left
    };
    const Case cases[] = {
        {kPlane2, 5, 25001, 2, false, true},   {kPlane2, 4, 25001, 1, true, true},
        {kPlane2, 5, 25000, 1, true, true},    {kPlane2, 20, 25001, 2, false, true},
        {kPlane3, 10, 50001, 3, false, false}, // plane 3 first: both items go
        {kPlane3, 9, 50001, 1, true, true},    {kPlane3, 10, 50000, 1, true, true},
        {kPlane3, 20, 50001, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("plane at x " + std::to_string(c.item.x) + " level " +
                     std::to_string(c.level) + " score " + std::to_string(c.score));
        ShopVisit shop(c.score, c.level);
        shop.open();
        ASSERT_EQ(shop.item_at<obj_ships>(kPlane2)->image_index, 1);
        ASSERT_EQ(shop.item_at<obj_ships>(kPlane3)->image_index, 2);
        bool bought = c.ship_after != 1;
        EXPECT_EQ(shop.buy(c.item), bought ? kBought : kRefused);
        EXPECT_EQ(shop.c.ship, c.ship_after);
        EXPECT_EQ(shop.g.e.score, bought ? 1 : c.score);
        shop.g.run(1);
        EXPECT_EQ(shop.item_at<obj_ships>(kPlane2) != nullptr, c.plane2_after);
        EXPECT_EQ(shop.item_at<obj_ships>(kPlane3) != nullptr, c.plane3_after);
    }
    // A plane flown already, from the save: gone at the shop's first step.
    for (double ship : {1, 2, 3}) {
        SCOPED_TRACE("flying plane " + std::to_string(ship));
        ShopVisit shop(0);
        shop.c.ship = ship;
        shop.open();
        EXPECT_EQ(shop.item_at<obj_ships>(kPlane2) != nullptr, ship < 2);
        EXPECT_EQ(shop.item_at<obj_ships>(kPlane3) != nullptr, ship < 3);
    }
}

TEST(Shop, AFullItemClicksThenCancelsAndLeavesNothingSelected) {
    for (bool bombs : {false, true}) {
        SCOPED_TRACE(bombs ? "bombs" : "hit points");
        ShopVisit shop(5000);
        (bombs ? shop.c.magie : shop.c.hp) = bombs ? 3 : 16;
        shop.open();
        EXPECT_EQ(shop.select(bombs ? kBombItem : kHpItem), kRefused); // in the press's frame
        EXPECT_EQ(shop.g.e.count<obj_lumina>(), 0);
        EXPECT_EQ(shop.upgrade(), Sounds{"snd__click"}); // only the key's own press
        EXPECT_EQ(shop.g.e.score, 5000);
    }
}

TEST(Shop, ASelectionMovesWithThePressAndOneLightCoversOneItem) {
    ShopVisit shop(100000, 20);
    shop.open();
    // Every item clicks as it is pressed and takes the light onto itself.
    std::vector<Point> items = {kHpItem, kBombItem, kPlane2, kPlane3};
    for (int k = 12; k >= 1; --k)
        items.push_back(weapon_item(k));
    items.push_back(weapon_item(2));
    for (Point p : items) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        EXPECT_EQ(shop.select(p), Sounds{"snd__click"});
        ASSERT_EQ(shop.g.e.count<obj_lumina>(), 1);
        EXPECT_EQ(shop.g.e.first<obj_lumina>()->x, p.x);
        EXPECT_EQ(shop.g.e.first<obj_lumina>()->y, p.y);
    }
    shop.upgrade();
    EXPECT_EQ(shop.c.bulletN(1), 0);
    EXPECT_EQ(shop.c.bulletN(2), 1);
    EXPECT_EQ(shop.g.e.score, 98000);
}

TEST(ShopKeys, ExistOnlyInTheShopAndNeverTwice) {
    test::Game g;
    g.boot_past_load();
    test::quiet_schedules(g);
    for (int visit = 0; visit < 2; ++visit) {
        g.enter("rm_buy");
        Globals& gl = globals(g.e);
        // In the order they are added.
        struct Key {
            rt::Key key;
            rt::VirtualKeyHandle Globals::*handle;
            double x, y, w, h;
        };
        const Key expected[] = {{rt::Key::space, &Globals::Space, 192, 560, 96, 48},
                                {rt::Key::shift, &Globals::Shift, 24, 560, 144, 48},
                                {rt::Key::alt, &Globals::Alt, 416, 640, 96, 48}};
        auto keys = g.e.input().virtual_keys();
        ASSERT_EQ(keys.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(keys[i].second, expected[i].key);
            EXPECT_EQ(keys[i].first.x, expected[i].x);
            EXPECT_EQ(keys[i].first.y, expected[i].y);
            EXPECT_EQ(keys[i].first.w, expected[i].w);
            EXPECT_EQ(keys[i].first.h, expected[i].h);
            EXPECT_TRUE(g.e.input().has_virtual_key(gl.*expected[i].handle));
        }
        if (visit == 1) { // each handle names its own key: removing it takes that one
            for (int i = 0; i < 3; ++i) {
                g.e.input().remove_virtual_key(gl.*expected[i].handle);
                keys = g.e.input().virtual_keys();
                ASSERT_EQ(keys.size(), 2u - i);
                for (const auto& [rect, key] : keys)
                    EXPECT_NE(key, expected[i].key) << i;
            }
        }
        g.enter("lv1");
        EXPECT_FALSE(g.e.input().has_virtual_key(gl.Space));
        EXPECT_FALSE(gl.Space || gl.Shift || gl.Alt);
    }
}

TEST(ShopKeys, NextAndBackClearKillsSaveAndLeave) {
    struct Case {
        Point key;
        const char* room;
    };
    for (const Case& c : {Case{kNextKey, "lv1"}, Case{kBackKey, "rm_main"}}) {
        SCOPED_TRACE(c.room);
        ShopVisit shop(300);
        shop.c.kils = 33;
        shop.c.stage = 6;
        shop.open();
        shop.buy(kHpItem); // bought, and kept by the save
        auto [pressed, released] = shop.press_and_lift(c.key);
        EXPECT_EQ(pressed, Sounds{"snd__click"});
        EXPECT_EQ(released, Sounds{});
        EXPECT_EQ(shop.g.e.room_name(), c.room);
        EXPECT_EQ(shop.c.kils, 0);
        EXPECT_EQ(test::saved(shop.g, "score"), 50);
        EXPECT_EQ(test::saved(shop.g, "stage"), 6);
    }
}

// A desktop keyboard's space, alt or shift during a stage is not the shop's.
TEST(ShopKeys, KeyboardKeysActOnlyInTheShop) {
    ShopVisit shop(5000);
    shop.c.kils = 12;
    shop.g.enter("lv1");
    ASSERT_EQ(shop.g.e.count<obj_set>(), 1);
    for (rt::Key k : {rt::Key::space, rt::Key::alt, rt::Key::shift}) {
        shop.g.e.input().set_key(k, true);
        shop.g.run(1);
        shop.g.e.input().set_key(k, false);
        shop.g.run(1);
    }
    EXPECT_EQ(shop.g.e.room_name(), "lv1");
    EXPECT_EQ(shop.g.played("snd__click"), 0);
    EXPECT_EQ(shop.c.kils, 12);
    EXPECT_FALSE(std::filesystem::exists(shop.g.save_file()));
    // The same keyboard works in the shop.
    shop.g.enter("rm_buy");
    shop.g.e.input().set_key(rt::Key::alt, true);
    shop.g.run(1);
    shop.g.e.input().set_key(rt::Key::alt, false);
    shop.g.run(1);
    EXPECT_EQ(shop.g.e.room_name(), "rm_main");
}

// Only the shop's keys save: a purchase changes the game, not the file, so a
// game started again from the file has the old score and items.
TEST(Shop, APurchaseDoesNotSave) {
    ShopVisit shop(1001);
    game::save_game(shop.g.e, game::control(shop.g.e));
    const std::optional<std::string> before = shop.g.e.storage().read(game::kSaveFile).text;
    ASSERT_TRUE(before);
    shop.open();
    EXPECT_EQ(shop.buy(weapon_item(1)), (Sounds{"snd__click", "snd_upgrade", "snd__click"}));
    EXPECT_EQ(shop.c.bulletN(1), 1);
    EXPECT_EQ(shop.g.e.storage().read(game::kSaveFile).text, before);

    test::Game again;
    std::filesystem::copy_file(shop.g.save_file(), again.save_file());
    again.boot_past_load();
    EXPECT_EQ(again.e.score, 1001);
    EXPECT_EQ(again.ctl().bulletN(1), 0);
    EXPECT_EQ(again.ctl().bullet, 0);
}

} // namespace
