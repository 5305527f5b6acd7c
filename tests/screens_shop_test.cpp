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
    void select(Point p) { g.tap(p.x, p.y); }
    // Releases the upgrade key; returns the sounds from its press on.
    Sounds upgrade() {
        std::size_t from = g.platform.audio.calls.size();
        g.tap(kUpgradeKey.x, kUpgradeKey.y);
        return test::sounds_since(g, from);
    }
    Sounds buy(Point p) {
        select(p);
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

TEST(Shop, HitPointsAndBombsByPrice) {
    struct Case {
        bool bombs;
        double held, score;
        double after, score_after;
        int frame_after;
    };
    const Case cases[] = {
        {false, 4, 250, 4, 250, 1}, // equal to the price is too little
        {false, 4, 251, 8, 1, 2},   {false, 8, 501, 12, 1, 3}, {false, 12, 1001, 16, 1, 0},
        {true, 0, 200, 0, 200, 4},  {true, 0, 201, 1, 1, 5},   {true, 1, 401, 2, 1, 6},
        {true, 2, 801, 3, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.bombs ? "bombs " : "hp ") + std::to_string(c.held) + " score " +
                     std::to_string(c.score));
        ShopVisit shop(c.score);
        (c.bombs ? shop.c.magie : shop.c.hp) = c.held;
        shop.open();
        Point item = c.bombs ? kBombItem : kHpItem;
        EXPECT_EQ(shop.buy(item), c.after != c.held ? kBought : kRefused);
        EXPECT_EQ(c.bombs ? shop.c.magie : shop.c.hp, c.after);
        EXPECT_EQ(shop.g.e.score, c.score_after);
        EXPECT_EQ(shop.g.e.count<obj_lumina>(), 0);
        shop.g.run(1);
        EXPECT_EQ(shop.item_at<obj_skils>(item)->image_index, c.frame_after);
    }
}

TEST(Shop, WeaponsByPriceAndPilotLevel) {
    struct Case {
        int k;
        double level, score;
        bool bought;
    };
    const Case cases[] = {
        {5, 5, 10001, true}, {5, 4, 10001, false},  {5, 9, 10000, false},
        {1, 1, 1001, true},  {12, 12, 99001, true}, {12, 11, 99001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("weapon " + std::to_string(c.k) + " level " + std::to_string(c.level));
        ShopVisit shop(c.score, c.level);
        shop.open();
        Point p = weapon_item(c.k);
        // A bought weapon is taken into use at once: the click after the upgrade.
        const Sounds bought{"snd__click", "snd_upgrade", "snd__click"};
        EXPECT_EQ(shop.buy(p), c.bought ? bought : kRefused);
        EXPECT_EQ(shop.c.bullet, c.bought ? c.k : 0);
        EXPECT_EQ(shop.c.bulletN(c.k), c.bought ? 1 : 0);
        EXPECT_EQ(shop.g.e.score, c.bought ? 1 : c.score);
        EXPECT_EQ(shop.item_at<obj_weapon>(p)->image_index, c.bought ? 20 + c.k : c.k);
        EXPECT_EQ(shop.g.e.count<obj_lumina>(), 0);
    }
}

TEST(Shop, AnOwnedWeaponIsTakenUpAgainForNothing) {
    ShopVisit shop(0, 1);
    shop.c.bulletN(3) = 1;
    shop.c.bullet = 7;
    shop.open();
    EXPECT_EQ(shop.item_at<obj_weapon>(weapon_item(3))->image_index, 23);
    EXPECT_EQ(shop.item_at<obj_weapon>(weapon_item(4))->image_index, 4);
    EXPECT_EQ(shop.buy(weapon_item(3)), (Sounds{"snd__click", "snd__click"}));
    EXPECT_EQ(shop.c.bullet, 3);
    EXPECT_EQ(shop.g.e.score, 0);
    EXPECT_EQ(shop.g.e.count<obj_lumina>(), 0);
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

TEST(Shop, PlanesByPilotLevel) {
    struct Case {
        Point item;
        double level, score;
        double ship_after;
        int items_after;
    };
    const Case cases[] = {
        {kPlane2, 5, 25001, 2, 1}, {kPlane2, 4, 25001, 1, 2},
        {kPlane2, 5, 25000, 1, 2}, {kPlane3, 10, 50001, 3, 0}, // plane 3 first: both items go
        {kPlane3, 9, 50001, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("plane at x " + std::to_string(c.item.x) + " level " +
                     std::to_string(c.level) + " score " + std::to_string(c.score));
        ShopVisit shop(c.score, c.level);
        shop.open();
        bool bought = c.ship_after != 1;
        EXPECT_EQ(shop.buy(c.item), bought ? kBought : kRefused);
        EXPECT_EQ(shop.c.ship, c.ship_after);
        EXPECT_EQ(shop.g.e.score, bought ? 1 : c.score);
        shop.g.run(1);
        EXPECT_EQ(shop.g.e.count<obj_ships>(), c.items_after);
    }
}

TEST(Shop, AFullItemClicksThenCancelsAndLeavesNothingSelected) {
    for (bool bombs : {false, true}) {
        SCOPED_TRACE(bombs ? "bombs" : "hit points");
        ShopVisit shop(5000);
        (bombs ? shop.c.magie : shop.c.hp) = bombs ? 3 : 16;
        shop.open();
        std::size_t from = shop.g.platform.audio.calls.size();
        shop.select(bombs ? kBombItem : kHpItem);
        EXPECT_EQ(test::sounds_since(shop.g, from), kRefused);
        EXPECT_EQ(shop.g.e.count<obj_lumina>(), 0);
        EXPECT_EQ(shop.upgrade(), Sounds{"snd__click"}); // only the key's own press
        EXPECT_EQ(shop.g.e.score, 5000);
    }
}

TEST(Shop, ASelectionMovesWithThePressAndOneLightCoversOneItem) {
    ShopVisit shop(100000, 20);
    shop.open();
    shop.select(weapon_item(1));
    shop.select(weapon_item(2));
    ASSERT_EQ(shop.g.e.count<obj_lumina>(), 1);
    EXPECT_EQ(shop.g.e.first<obj_lumina>()->x, weapon_item(2).x);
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
        ASSERT_EQ(g.e.input().virtual_key_count(), 3);
        auto keys = g.e.input().virtual_keys();
        EXPECT_EQ(keys[0].second, rt::Key::space);
        EXPECT_EQ(keys[0].first.x, 192);
        EXPECT_EQ(keys[0].first.y, 560);
        EXPECT_EQ(keys[0].first.w, 96);
        EXPECT_EQ(keys[1].second, rt::Key::shift);
        EXPECT_EQ(keys[1].first.x, 24);
        EXPECT_EQ(keys[1].first.w, 144);
        EXPECT_EQ(keys[2].second, rt::Key::alt);
        EXPECT_EQ(keys[2].first.x, 416);
        EXPECT_EQ(keys[2].first.y, 640);
        EXPECT_TRUE(g.e.input().has_virtual_key(gl.Space));
        EXPECT_TRUE(g.e.input().has_virtual_key(gl.Shift));
        EXPECT_TRUE(g.e.input().has_virtual_key(gl.Alt));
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
        shop.g.tap(c.key.x, c.key.y);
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
    game::save_game(shop.g.e);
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
