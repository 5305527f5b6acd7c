// Where the screens put things: nothing lies on another, the shop's goods stay
// clear of its keys and of the display, and the question covers only its buttons.
#include "game/menus.hpp"
#include "game/result_screen.hpp"
#include "game/scenery.hpp"
#include "game/shop.hpp"
#include "runtime/sprite.hpp"
#include "screens_harness.hpp"

#include <gtest/gtest.h>

namespace {

using namespace game;

struct Placed {
    std::string type;
    rt::Box box; // as drawn
};

// Where the instances of these types are drawn.
template <class... Types> std::vector<Placed> placed(rt::Engine& e) {
    std::vector<Placed> out;
    auto add = [&](rt::Instance& inst) {
        const rt::Sprite& s = *inst.sprite;
        double left = inst.x - s.origin_x, top = inst.y - s.origin_y;
        out.push_back({inst.type().name, {left, top, left + s.width, top + s.height}});
    };
    (e.each<Types>(add), ...);
    return out;
}

bool inside_room(const rt::Box& b) {
    return b.left >= 0 && b.top >= 0 && b.right <= 512 && b.bottom <= 704;
}

// Every pair that overlaps, but those `allowed` says may.
std::vector<std::string> overlaps(const std::vector<Placed>& all,
                                  bool (*allowed)(const Placed&, const Placed&)) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (all[i].box.overlaps(all[j].box) && !(allowed && allowed(all[i], all[j])))
                out.push_back(all[i].type + " / " + all[j].type);
    return out;
}

TEST(Layout, MainMenuWithItsQuestionOpen) {
    test::Game g;
    g.boot_past_load();
    g.ctl().stage = 7;
    g.enter("rm_main");
    g.run(1);
    g.tap(144, 128); // new game
    ASSERT_EQ(g.e.count<obj_are_you>(), 1);
    auto all = placed<obj_new, obj_continue, obj_training, obj_exit, obj_prom1, obj_prom2,
                      obj_prom3, obj_are_you, obj_yes, obj_no>(g.e);
    EXPECT_EQ(all.size(), 10u); // four buttons, three links, the question and its two
    for (const Placed& p : all)
        EXPECT_TRUE(inside_room(p.box)) << p.type;
    // The question lies only over its own two buttons.
    auto own = [](const Placed& a, const Placed& b) {
        return a.type == "obj_are_you" && (b.type == "obj_yes" || b.type == "obj_no");
    };
    EXPECT_EQ(overlaps(all, own), std::vector<std::string>{});
}

TEST(Layout, ShopGoodsClearOfTheKeysAndTheDisplay) {
    test::Game g;
    g.boot_past_load();
    g.enter("rm_buy");
    g.run(1);
    auto all = placed<obj_skils, obj_weapon, obj_ships>(g.e);
    ASSERT_EQ(all.size(), 16u);
    EXPECT_EQ(overlaps(all, nullptr), std::vector<std::string>{});
    auto keys = g.e.input().virtual_keys();
    ASSERT_EQ(keys.size(), 3u);
    for (const Placed& p : all) {
        EXPECT_TRUE(inside_room(p.box)) << p.type;
        EXPECT_LE(p.box.bottom, 628) << p.type;
        for (const auto& [r, key] : keys)
            EXPECT_FALSE(p.box.overlaps({r.x, r.y, r.x + r.w, r.y + r.h})) << p.type;
    }
    // A light made on any item covers that item alone.
    std::vector<rt::Instance*> items;
    g.e.each<obj_skils>([&](rt::Instance& i) { items.push_back(&i); });
    g.e.each<obj_weapon>([&](rt::Instance& i) { items.push_back(&i); });
    g.e.each<obj_ships>([&](rt::Instance& i) { items.push_back(&i); });
    for (rt::Instance* item : items) {
        auto& light = g.e.create<obj_lumina>(item->x, item->y);
        rt::Box lit;
        ASSERT_TRUE(light.collision_box(lit));
        int covered = 0;
        for (rt::Instance* other : items) {
            rt::Box b;
            covered += other->collision_box(b) && b.overlaps(lit) ? 1 : 0;
        }
        EXPECT_EQ(covered, 1) << item->type().name << " at " << item->x << ", " << item->y;
        light.destroy();
    }
}

TEST(Layout, ResultScreenWithEverythingShown) {
    test::Game g;
    g.boot_past_load();
    g.ctl().stage = 30;
    g.ctl().kils = 300;
    g.enter("rm_stage_end");
    g.run(105);
    auto all = placed<obj_stage_menu, obj_retry, obj_next2, obj_nemy_kill, obj_procentaj,
                      obj_congradulation>(g.e);
    ASSERT_EQ(all.size(), 6u); // stage, retry, next, kills, rating, congratulation
    for (const Placed& p : all)
        EXPECT_TRUE(inside_room(p.box)) << p.type;
    EXPECT_EQ(overlaps(all, nullptr), std::vector<std::string>{});
}

TEST(Layout, MissionRoom) {
    test::Game g;
    g.boot_past_load();
    g.enter("rm_misiuni");
    auto all = placed<obj_misiuniA, obj_misiuniB>(g.e);
    ASSERT_EQ(all.size(), 35u);
    for (const Placed& p : all)
        EXPECT_TRUE(inside_room(p.box)) << p.type;
    EXPECT_EQ(overlaps(all, nullptr), std::vector<std::string>{});
}

} // namespace
