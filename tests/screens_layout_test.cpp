// Where the screens put things: nothing lies on another, the shop's goods stay
// clear of its keys and of the display, and the question covers only its buttons.
#include "game/hud_layout.hpp"
#include "game/menus.hpp"
#include "game/obj_control.hpp"
#include "game/result_screen.hpp"
#include "game/scenery.hpp"
#include "game/shop.hpp"
#include "runtime/ini.hpp"
#include "runtime/sprite.hpp"
#include "screens_harness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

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

// ---- what text covers ----
// The game's fonts are DejaVu Sans Bold: advance widths in ems of the
// characters the HUD and the shop draw; any other counts as the widest.
double advance(char c) {
    static const std::map<char, double> ems = {
        {'A', 0.774}, {'B', 0.762}, {'D', 0.830}, {'E', 0.683}, {'F', 0.683},
        {'G', 0.821}, {'H', 0.837}, {'I', 0.372}, {'L', 0.637}, {'M', 0.995},
        {'N', 0.837}, {'O', 0.850}, {'P', 0.733}, {'T', 0.682}, {'U', 0.812},
        {'W', 1.103}, {'X', 0.771}, {'v', 0.652}, {'.', 0.380}, {' ', 0.348}};
    if (c >= '0' && c <= '9') return 0.696;
    auto it = ems.find(c);
    return it == ems.end() ? 1.103 : it->second;
}

double font_size(const std::string& font) {
    static const rt::IniFile fonts =
        rt::IniFile::load(std::filesystem::path(SKIES_SOURCE_DIR) / "assets" / "fonts.ini");
    return fonts.read_real(font, "size", 0);
}

// The ink of a line of capitals and figures: from the cap height to the baseline.
rt::Box text_box(const rt::headless::DrawCall& c) {
    const double size = font_size(c.name);
    double w = 0;
    for (char ch : c.text)
        w += advance(ch) * size;
    double left = c.align == rt::Align::left     ? c.x
                  : c.align == rt::Align::centre ? c.x - w / 2
                                                 : c.x - w;
    return {left, c.y + 0.2 * size, left + w, c.y + 0.93 * size};
}

// A sprite as drawn: a fill only as far as it is filled.
rt::Box sprite_box(rt::Engine& e, const rt::headless::DrawCall& c) {
    const rt::Sprite& s = e.sprite(c.name);
    double left = c.x - s.origin_x, top = c.y - s.origin_y;
    double w = s.width * (c.fill >= 0 ? c.fill : 1);
    return {left, top, left + w, top + s.height};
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

// The display's parts at every hit-point count, with full experience, the
// widest score and the shop's keys: nothing over anything else (the panel
// lies under all, the bar's frame over its bar), every text at least the
// size that reads on a phone, and all of it inside the room.
TEST(Layout, HeadsUpDisplayAtEveryHitPointCount) {
    // 14 room pixels are 10 CSS pixels on a phone 390 CSS pixels wide.
    constexpr double kLeastText = 10 * 512 / 390.0;
    for (int hp = 0; hp <= 16; ++hp) {
        SCOPED_TRACE("hp " + std::to_string(hp));
        test::Game g;
        g.boot_past_load();
        g.e.score = 99999999;
        g.ctl().level = 12;
        g.ctl().expr = 400; // the band's need: a full bar
        g.ctl().bullet = 12;
        g.ctl().magie = 3;
        g.ctl().hp = hp;
        g.enter("rm_buy");
        g.run(1);
        std::vector<Placed> parts;
        for (const auto& c : g.platform.renderer.calls) {
            using rt::headless::DrawCall;
            if (c.kind == DrawCall::label && (c.name == "fnt_hud" || c.name == "fnt_tiny")) {
                EXPECT_GE(font_size(c.name), kLeastText) << c.name;
                parts.push_back({c.name + " " + c.text, text_box(c)});
            } else if (c.kind == DrawCall::sprite && c.name != "spr_hud_panel" &&
                       c.name != "spr_expr_frame" && c.y >= 560 && c.name != "spr_weapon" &&
                       c.name != "spr_skils") {
                parts.push_back({c.name, sprite_box(g.e, c)});
            }
        }
        ASSERT_EQ(parts.size(), 16u); // 3 texts, 4 captions, icon, 2 bars, count, 3 keys, 2 icons
        for (const Placed& p : parts)
            EXPECT_TRUE(inside_room(p.box)) << p.type;
        EXPECT_EQ(overlaps(parts, nullptr), std::vector<std::string>{});
    }
}

// Every item's small print, at its longest (the largest price, the highest
// pilot level, OWNED and FULL), stays on its card, clear of the badge, of
// the other line and of the marks in the picture: the weapon's number in the
// bottom-left corner and the hit-point and bomb pips beside it.
TEST(Layout, ShopTagsStayOnTheirCards) {
    for (bool paid : {false, true}) {
        SCOPED_TRACE(paid ? "owned and full" : "priced");
        test::Game g;
        g.boot_past_load();
        if (paid) {
            for (int k = 1; k <= 12; ++k)
                g.ctl().bulletN(k) = 1;
            g.ctl().hp = 16;
            g.ctl().magie = 3;
        }
        g.enter("rm_buy");
        g.run(2);
        std::vector<rt::Instance*> items;
        g.e.each<obj_skils>([&](rt::Instance& i) { items.push_back(&i); });
        g.e.each<obj_weapon>([&](rt::Instance& i) { items.push_back(&i); });
        g.e.each<obj_ships>([&](rt::Instance& i) { items.push_back(&i); });
        ASSERT_EQ(items.size(), 16u);
        std::set<std::string> seen;
        for (rt::Instance* item : items) {
            SCOPED_TRACE(std::string(item->type().name) + " at " + std::to_string(int(item->x)) +
                         ", " + std::to_string(int(item->y)));
            const double l = item->x - 48, t = item->y - 48;
            const rt::Box card{l + 4, t + 4, l + 92, t + 92};
            const std::string type = item->type().name;
            std::vector<Placed> parts;
            if (type == "obj_weapon") parts.push_back({"number", {l + 10, t + 68, l + 31, t + 86}});
            if (type == "obj_skils") parts.push_back({"pips", {l + 11, t + 71, l + 47, t + 83}});
            for (const auto& c : g.platform.renderer.calls) {
                if (!card.contains(c.x, c.y) &&
                    !(c.align != rt::Align::left && card.contains(c.x - 1, c.y)))
                    continue;
                if (c.kind == rt::headless::DrawCall::label && c.name == "fnt_small") {
                    // The shadow, drawn first a pixel below and right of its text,
                    // and the text are one part.
                    bool shadow = false;
                    for (const Placed& p : parts)
                        shadow = shadow || p.type == c.text;
                    if (shadow) continue;
                    EXPECT_GE(font_size(c.name), 10 * 512 / 390.0);
                    rt::Box b = text_box(c);
                    b.left -= 1;
                    b.top -= 1;
                    parts.push_back({c.text, b});
                    seen.insert(c.text);
                } else if (c.kind == rt::headless::DrawCall::sprite && c.name == "spr_badge") {
                    parts.push_back({c.name, sprite_box(g.e, c)});
                }
            }
            for (const Placed& p : parts) {
                EXPECT_GE(p.box.left, card.left) << p.type;
                EXPECT_LE(p.box.right, card.right) << p.type;
                EXPECT_GE(p.box.top, card.top) << p.type;
                EXPECT_LE(p.box.bottom, card.bottom) << p.type;
            }
            EXPECT_EQ(overlaps(parts, nullptr), std::vector<std::string>{});
        }
        for (const char* longest : paid ? std::vector<const char*>{"OWNED", "FULL"}
                                        : std::vector<const char*>{"99000", "PILOT 12", "PILOT 10"})
            EXPECT_EQ(seen.count(longest), 1u) << longest;
    }
}

} // namespace
