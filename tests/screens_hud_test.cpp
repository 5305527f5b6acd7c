// The heads-up display: what it shows and in which order it draws.
#include "game/obj_set.hpp"
#include "screens_harness.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace game;
using rt::headless::DrawCall;

// Each test builds a fresh one, so no controller value carries over between cases. The constructor
// only enters the room. A test then sets the controller's fields and runs one frame, so the checks
// read that frame's drawing.
struct Hud {
    test::Game g;
    explicit Hud(const char* room = "rm_buy") {
        g.boot_past_load();
        test::quiet_schedules(g);
        g.enter(room);
    }
    // The one call of this frame drawing `sprite`, if any.
    std::optional<DrawCall> shows(const std::string& sprite) {
        // Drawing a sprite twice is reported here without stopping the test, and the first call is
        // still returned.
        auto calls = test::drawn(g, sprite);
        EXPECT_LE(calls.size(), 1u) << sprite;
        if (calls.empty()) return std::nullopt;
        return calls[0];
    }
};

TEST(HudExperience, ScaledToTheLevelBand) {
    struct Case {
        double level, expr;
        // The quotient is cut down, not rounded: level 5 with 199 gives 199 / 2 = 99.5 and frame
        // 99, and level 12 with 399 gives 99.75 and again 99.
        int frame;
    };
    // Each band at both of its ends: by 1 below 5, by 2 to 8, by 4 to 12, by 6 above.
    const Case cases[] = {{1, 0, 0},    {3, 57, 57},  {4, 99.5, 99}, {5, 199, 99},  {6, 150, 75},
                          {8, 150, 75}, {9, 100, 25}, {12, 399, 99}, {13, 599, 99}, {40, 300, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " expr " + std::to_string(c.expr));
        Hud hud;
        hud.g.ctl().level = c.level;
        hud.g.ctl().expr = c.expr;
        hud.g.run(1);
        auto bar = hud.shows("spr_expr_bar");
        // Fatal, because the lines below read through the optional, which must not be empty.
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->frame, c.frame);
        EXPECT_EQ(bar->x, 160);
        EXPECT_EQ(bar->y, 636);
    }
}

// Its own copies of the controller's fields start at 4 hit points and no
// experience, and follow the controller from its first step.
TEST(HudDraw, StartsAtFourHitPointsAndNoExperienceThenFollows) {
    Hud hud("lv1");
    // Set before the display below is created, so that a copy taken at creation would show up as
    // 16 and 50 instead of 4 and 0.
    hud.g.ctl().hp = 16;
    hud.g.ctl().expr = 50;
    obj_set& set = hud.g.e.create<obj_set>(0, 0);
    EXPECT_EQ(set.hp, 4);
    EXPECT_EQ(set.expr, 0);
    hud.g.run(1);
    EXPECT_EQ(set.hp, 16);
    EXPECT_EQ(set.expr, 50);
}

TEST(HudIcons, WeaponAndBombShownOnlyForTheirValues) {
    struct Case {
        double bullet, magie;
        int weapon_frame, bomb_frame; // -1: not drawn
    };
    // Only exact whole values have a picture: 2.5 draws no weapon rather than frame 2. Weapon 0
    // has a frame of its own, while 0 bombs draws nothing, so the two ranges are 0 to 12 and 1 to
    // 3.
    const Case cases[] = {{0, 0, 0, -1},   {12, 3, 12, 3},  {5, 1, 5, 1},
                          {2.5, 2, -1, 2}, {13, 4, -1, -1}, {-1, 0.5, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("bullet " + std::to_string(c.bullet) + " magie " + std::to_string(c.magie));
        Hud hud("lv1");
        hud.g.ctl().bullet = c.bullet;
        hud.g.ctl().magie = c.magie;
        hud.g.run(1);
        auto weapon = hud.shows("spr_wepons_dr");
        // A missing icon becomes -1, so one comparison covers both whether it is drawn and with
        // which frame.
        EXPECT_EQ(weapon ? weapon->frame : -1, c.weapon_frame);
        if (weapon) {
            EXPECT_EQ(weapon->x, 306);
            EXPECT_EQ(weapon->y, 640);
        }
        auto bomb = hud.shows("spr_bonus_dr");
        EXPECT_EQ(bomb ? bomb->frame : -1, c.bomb_frame);
        if (bomb) { // over the plane's bomb key
            EXPECT_EQ(bomb->x, 362);
            EXPECT_EQ(bomb->y, 640);
        }
    }
}

TEST(HudDraw, CaptionsNameEveryBoxEvenWithNoBombs) {
    for (const char* room : {"rm_buy", "lv1"}) {
        SCOPED_TRACE(room);
        Hud hud(room);
        // With no bombs the bomb icon is not drawn, but its caption has to stay.
        hud.g.ctl().magie = 0;
        hud.g.run(1);
        std::vector<std::string> captions;
        for (const DrawCall& c : hud.g.platform.renderer.calls)
            if (c.kind == DrawCall::label && c.name == "fnt_tiny") captions.push_back(c.text);
        // Comparing whole lists also catches a caption that is missing, doubled or out of order.
        EXPECT_EQ(captions, (std::vector<std::string>{"HP", "XP", "GUN", "BOMB"}));
    }
}

TEST(HudDraw, InItsOrderWithTheShopKeysOnlyInTheShop) {
    for (const char* room : {"rm_buy", "lv1"}) {
        SCOPED_TRACE(room);
        Hud hud(room);
        hud.g.e.score = 1234;
        hud.g.ctl().level = 7;
        hud.g.ctl().hp = 16;
        hud.g.ctl().magie = 1;
        hud.g.run(1);
        auto at = [](const DrawCall& c) {
            return "@" + std::to_string(int(c.x)) + "," + std::to_string(int(c.y));
        };
        // Each call becomes one string, such as "7@240,662" for text or "spr_next:0@192,560" for a
        // sprite, so a single comparison checks order, content, frame and place.
        std::vector<std::string> order;
        for (const DrawCall& c : hud.g.platform.renderer.calls) {
            if (c.kind == DrawCall::label && c.name == "fnt_hud") { // not the small print
                order.push_back(c.text + at(c));
                EXPECT_EQ(c.align, rt::Align::left) << c.text;
                EXPECT_TRUE(c.color.r == 255 && c.color.g == 255 && c.color.b == 255 &&
                            c.color.a == 255)
                    << c.text << " is not white";
            } else if (c.kind == DrawCall::sprite && c.y >= 560 && c.name != "spr_skils" &&
                       c.name != "spr_weapon" && c.name != "spr_MyPlane") { // the plane at 560
                order.push_back(c.name + ":" + std::to_string(c.frame) + at(c));
            }
        }
        // The panel's frame comes from the live instance, read after the frame has run, rather
        // than being fixed in the list.
        const obj_set& set = *hud.g.e.first<obj_set>();
        std::vector<std::string> expected = {
            "spr_hud_panel:" + std::to_string(set.sprite->wrap_frame(set.image_index)) + "@0,628",
            "spr_score_icon:0@8,668",
            "spr_expr_bar:0@160,636",
            "spr_expr_frame:0@160,636",
            "1234@40,662",
            "7@240,662",
            "Lv.@192,662",
            "spr_live_bar1:16@8,636",
            "spr_live_bar2:16@8,636"};
        // The keys come after the bars and before the two icons, so they are added at this point
        // of the list.
        if (std::string(room) == "rm_buy")
            for (const char* key :
                 {"spr_upgrade:0@24,560", "spr_next:0@192,560", "spr_back:0@416,640"})
                expected.push_back(key);
        expected.push_back("spr_wepons_dr:0@306,640");
        expected.push_back("spr_bonus_dr:1@362,640");
        EXPECT_EQ(order, expected);
    }
}

TEST(HudDraw, NumbersFarOutOfRangeAreClampedNotWrapped) {
    Hud hud("lv1");
    // Beyond the range of a signed 64-bit integer, where a plain conversion from double is
    // undefined in C++.
    hud.g.e.score = 1e19;
    hud.g.ctl().level = 1e300;
    hud.g.ctl().hp = 1e300;
    hud.g.ctl().expr = -1e300;
    hud.g.run(1);
    std::vector<std::string> labels;
    for (const DrawCall& c : hud.g.platform.renderer.calls)
        if (c.kind == DrawCall::label && c.name == "fnt_hud" && c.text != "Lv.")
            labels.push_back(c.text);
    // Score first, then level, both held at 10 to the 15th.
    EXPECT_EQ(labels, (std::vector<std::string>{"1000000000000000", "1000000000000000"}));
    ASSERT_TRUE(hud.shows("spr_live_bar1"));
    EXPECT_EQ(hud.shows("spr_live_bar1")->frame, 16);
}

TEST(HudDraw, TheHitPointBarFillsAPointAFrameWithTheCountOverIt) {
    for (double hp : {0.0, 1.0, 4.0, 15.0, 16.0}) {
        SCOPED_TRACE(hp);
        Hud hud("lv1");
        hud.g.ctl().hp = hp;
        hud.g.run(1);
        auto fill = hud.shows("spr_live_bar1");
        auto count = hud.shows("spr_live_bar2");
        ASSERT_TRUE(fill && count);
        for (const DrawCall& bar : {*fill, *count}) {
            EXPECT_EQ(bar.frame, int(hp)) << bar.name;
            EXPECT_EQ(bar.x, 8) << bar.name;
            EXPECT_EQ(bar.y, 636) << bar.name;
        }
        // The width follows the hit points while the frame equals them: 4 gives frame 4 and a fill
        // of 0.25, and 0 is still drawn, with a fill of 0.
        EXPECT_DOUBLE_EQ(fill->fill, hp / 16);
        EXPECT_EQ(count->text, std::to_string(int(hp)));
        // A negative fill marks a sprite drawn at full width, so the count stays whole however
        // empty the bar below it is.
        EXPECT_EQ(count->fill, -1);
    }
}

} // namespace
