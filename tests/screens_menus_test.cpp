// Menus and room flow: loading, the main menu and its question, game over,
// mission buttons, and the whole road of a game through the rooms.
#include "game/menus.hpp"
#include "game/obj_MyPlane.hpp"
#include "game/obj_gameO.hpp"
#include "game/training_hint.hpp"
#include "screens_harness.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace game;

struct Point {
    double x, y;
};
constexpr Point kNew{144, 128}, kContinue{368, 128}, kTraining{144, 216}, kExit{368, 216};
constexpr Point kYes{152, 544}, kNo{360, 544};
constexpr Point kResultNext{368, 592}, kShopNext{240, 584}, kShopBack{464, 664};

struct Menu {
    test::Game g;
    obj_control& c;
    explicit Menu(double stage) : c((g.boot_past_load(), g.ctl())) {
        test::quiet_schedules(g);
        c.stage = stage;
        g.enter("rm_main");
        g.run(1);
    }
    void tap(Point p) { g.tap(p.x, p.y); }
};

TEST(Boot, SaveLoadedAtFrameTenMenuAtFrameNinety) {
    test::Game g;
    std::ofstream(g.save_file()) << "[save]\nstage=7\nscore=900\n";
    g.boot();
    ASSERT_EQ(g.e.count<obj_loading>(), 1);
    EXPECT_EQ(g.e.first<obj_loading>()->image_speed, 0.05);
    g.run(game::obj_control::kSaveLoadDelay - 1);
    EXPECT_EQ(g.ctl().stage, 1);
    g.run(1);
    EXPECT_EQ(g.ctl().stage, 7);
    EXPECT_EQ(g.e.score, 900);
    g.run(79);
    EXPECT_EQ(g.e.room_name(), "rm_loading");
    // The bar is drawn full in the loading room's last frame.
    const obj_loading& bar = *g.e.first<obj_loading>();
    EXPECT_EQ(bar.sprite->wrap_frame(bar.image_index), bar.sprite->frames - 1);
    g.run(1);
    EXPECT_EQ(g.e.room_name(), "rm_main");
    EXPECT_EQ(g.e.count<obj_control>(), 1);
}

// From stage 2 on, continue is in reach and new game asks first.
TEST(MainMenu, ContinueAndTheQuestionFromStageTwo) {
    for (double stage : {1.0, 2.0, 30.0}) {
        SCOPED_TRACE(stage);
        const bool progress = stage >= 2;
        Menu m(stage);
        obj_continue& button = *m.g.e.first<obj_continue>();
        EXPECT_EQ(button.x, progress ? 272 : -100);
        EXPECT_EQ(button.y, progress ? 96 : -100);
        // The button follows the stage in every step, and comes back.
        m.c.stage = progress ? 1 : 2;
        m.g.run(1);
        EXPECT_EQ(button.x, progress ? -100 : 272);
        EXPECT_EQ(button.y, progress ? -100 : 96);
        m.c.stage = stage;
        m.g.run(1);
        EXPECT_EQ(button.x, progress ? 272 : -100);
        EXPECT_EQ(button.y, progress ? 96 : -100);
        m.tap(kContinue);
        EXPECT_EQ(m.g.e.room_name(), progress ? "rm_buy" : "rm_main");

        Menu n(stage);
        n.tap(kNew);
        EXPECT_EQ(n.g.e.count<obj_are_you>(), progress ? 1 : 0);
        EXPECT_EQ(n.g.e.room_name(), progress ? "rm_main" : "lv1");
        EXPECT_EQ(n.c.stage, stage);
    }
}

// Every button of the menus clicks in the frame it is pressed and acts only
// when released; the release is silent, and so is the menu's bare ground.
TEST(MainMenu, EveryButtonClicksWhenPressedAndActsWhenReleased) {
    struct Case {
        const char* what;
        double stage;
        bool ask_first; // open the new-game question before the press
        Point at;
        const char* room; // after the release; "" once the game has ended
    };
    const Case cases[] = {
        {"new game, stage 1", 1, false, kNew, "lv1"},
        {"new game, stage 7", 7, false, kNew, "rm_main"},
        {"yes", 7, true, kYes, "lv1"},
        {"no", 7, true, kNo, "rm_main"},
        {"continue", 2, false, kContinue, "rm_buy"},
        {"training", 1, false, kTraining, "lv2"},
        {"exit", 1, false, kExit, ""},
        {"first promotion", 1, false, {96, 656}, "rm_main"},
        {"second promotion", 1, false, {256, 656}, "rm_main"},
        {"third promotion", 1, false, {416, 656}, "rm_main"},
        {"bare ground", 1, false, {256, 40}, "rm_main"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu m(c.stage);
        if (c.ask_first) m.tap(kNew);
        const int questions = m.g.e.count<obj_are_you>();
        std::size_t from = m.g.platform.audio.calls.size();
        m.g.touch(c.at.x, c.at.y);
        m.g.run(1);
        const bool button = std::string(c.what) != "bare ground";
        EXPECT_EQ(test::sounds_since(m.g, from),
                  button ? std::vector<std::string>{"snd__click"} : std::vector<std::string>{});
        EXPECT_EQ(m.g.e.room_name(), "rm_main");
        EXPECT_EQ(m.g.e.count<obj_are_you>(), questions);
        EXPECT_TRUE(m.g.platform.urls.requested.empty());
        EXPECT_TRUE(m.g.e.running());
        from = m.g.platform.audio.calls.size();
        m.g.lift();
        m.g.run(1);
        EXPECT_TRUE(test::sounds_since(m.g, from).empty());
        if (*c.room) {
            EXPECT_EQ(m.g.e.room_name(), c.room);
        } else {
            EXPECT_FALSE(m.g.e.running());
        }
        const bool store = std::string(c.what).find("promotion") != std::string::npos;
        EXPECT_EQ(m.g.platform.urls.requested.size(), store ? 1u : 0u);
    }
}

// Continue stands out of reach from its creation at stage 1, so nothing that
// runs before its first step can find it: not even a touch released in the
// menu's first frame.
TEST(MainMenu, ContinueAtStageOneIsOutOfReachFromTheMenusFirstFrame) {
    test::Game g;
    test::quiet_schedules(g);
    g.boot();
    g.touch(kContinue.x, kContinue.y);
    for (int i = 0; i < 200 && g.e.room_name() != "rm_main"; ++i)
        g.run(1);
    ASSERT_EQ(g.e.room_name(), "rm_main");
    const obj_continue& button = *g.e.first<obj_continue>();
    EXPECT_EQ(button.x, obj_continue::kHiddenAt);
    EXPECT_EQ(button.y, obj_continue::kHiddenAt);
    g.lift();
    g.run(2);
    EXPECT_EQ(g.e.room_name(), "rm_main");
}

// The whole road from a save on the disk: boot, the load at frame 10, the menu
// at frame 90 with continue shown, and a tap on it enters the shop.
TEST(MainMenu, ContinueFromASavedStageFive) {
    test::Game g;
    std::ofstream(g.save_file()) << "[save]\nstage=5\nscore=700\n";
    test::quiet_schedules(g);
    g.boot();
    g.run(90);
    ASSERT_EQ(g.e.room_name(), "rm_main");
    EXPECT_EQ(g.ctl().stage, 5);
    const obj_continue& button = *g.e.first<obj_continue>();
    EXPECT_EQ(button.x, 272);
    EXPECT_EQ(button.y, 96);
    g.tap(kContinue.x, kContinue.y);
    EXPECT_EQ(g.e.room_name(), "rm_buy");
    EXPECT_EQ(g.e.score, 700);
}

TEST(MainMenu, NewGameAtStageOneStartsAtOnceWithKillsCleared) {
    Menu m(1);
    m.c.kils = 300; // left from an earlier game's last stage
    m.tap(kNew);
    EXPECT_EQ(m.g.played("snd__click"), 1);
    EXPECT_EQ(m.g.e.room_name(), "lv1");
    EXPECT_EQ(m.c.kils, 0);
}

TEST(MainMenu, NewGameAtStageSevenAsksFirst) {
    Menu m(7);
    m.g.e.score = 5555;
    m.c.level = 9;
    m.c.ship = 3;
    m.c.bullet = 4;
    for (int n = 1; n <= 12; ++n)
        m.c.bulletN(n) = 1;
    m.c.misiuni = 3;
    m.c.expr = 150;
    m.c.magie = 2;
    m.c.hp = 12;
    m.c.kils = 80;
    m.tap(kNew);
    EXPECT_EQ(m.g.e.room_name(), "rm_main");
    ASSERT_EQ(m.g.e.count<obj_are_you>(), 1);
    EXPECT_EQ(m.g.e.first<obj_are_you>()->x, 80);
    EXPECT_EQ(m.g.e.first<obj_are_you>()->y, 288);
    ASSERT_EQ(m.g.e.count<obj_yes>(), 1);
    EXPECT_EQ(m.g.e.first<obj_yes>()->x, 80);
    EXPECT_EQ(m.g.e.first<obj_yes>()->y, 512);
    ASSERT_EQ(m.g.e.count<obj_no>(), 1);
    EXPECT_EQ(m.g.e.first<obj_no>()->x, 288);
    EXPECT_EQ(m.g.e.first<obj_no>()->y, 512);
    m.tap(kNew); // a second press brings no second question
    EXPECT_EQ(m.g.e.count<obj_are_you>(), 1);
    EXPECT_EQ(m.g.e.count<obj_yes>(), 1);

    m.tap(kNo);
    EXPECT_EQ(m.g.e.count<obj_are_you>() + m.g.e.count<obj_yes>() + m.g.e.count<obj_no>(), 0);
    EXPECT_EQ(m.g.e.room_name(), "rm_main");
    EXPECT_EQ(m.c.stage, 7);
    EXPECT_EQ(m.c.level, 9);

    m.tap(kNew);
    m.tap(kYes);
    EXPECT_EQ(m.g.e.room_name(), "lv1");
    EXPECT_EQ(m.c.stage, 1);
    EXPECT_EQ(m.c.level, 1);
    EXPECT_EQ(m.c.ship, 1);
    EXPECT_EQ(m.c.bullet, 0);
    EXPECT_EQ(m.c.bulletN(4), 0);
    EXPECT_EQ(m.c.magie, 0);
    EXPECT_EQ(m.c.hp, 4);
    EXPECT_EQ(m.c.misiuni, 0);
    EXPECT_EQ(m.c.expr, 0);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(m.c.bulletN(n), 0) << "bullet" << n;
    EXPECT_EQ(m.c.kils, 0);
    EXPECT_EQ(m.g.e.score, 5555);
    EXPECT_FALSE(std::filesystem::exists(m.g.save_file()));
}

TEST(MainMenu, TrainingAndExit) {
    Menu m(1);
    m.tap(kTraining);
    EXPECT_EQ(m.g.e.room_name(), "lv2");
    Menu n(1);
    n.tap(kExit);
    EXPECT_FALSE(n.g.e.running());
}

// The hint's bomb line must hold for the player reading it: a new player has
// no bomb, and a tap on the key then does nothing.
TEST(Training, TheHintIsShownForTheFirstSixSecondsAndItsBombLineFollowsTheStock) {
    const std::string steer = "DRAG TO STEER, HOLD TO FIRE";
    const std::string tap = "TAP BOMB TO DROP A BOMB";
    const std::string shop = "NO BOMBS: BUY THEM IN THE SHOP";
    for (double bombs : {0.0, 1.0}) {
        SCOPED_TRACE(bombs);
        Menu m(1);
        m.c.magie = bombs;
        m.tap(kTraining);
        ASSERT_EQ(m.g.e.room_name(), "lv2");
        ASSERT_EQ(m.g.e.count<obj_training_hint>(), 1);
        const rt::Rect band = obj_training_hint::kBand;
        auto hint = [&] {
            std::vector<std::string> lines;
            for (const auto& c : m.g.platform.renderer.calls)
                if (c.kind == rt::headless::DrawCall::label && band.contains(c.x, c.y))
                    lines.push_back(c.text);
            return lines;
        };
        m.g.run(1);
        EXPECT_EQ(hint(), (std::vector<std::string>{steer, bombs > 0 ? tap : shop}));
        m.g.run(6 * 30 - 3);
        m.c.magie = 0; // the last bomb dropped
        m.g.run(1);
        EXPECT_EQ(hint(), (std::vector<std::string>{steer, shop}));
        m.g.run(1);
        EXPECT_TRUE(hint().empty());
    }
}

TEST(GameOver, ToTheShopOrFromTrainingToTheMenu) {
    struct Case {
        const char* room;
        const char* after;
    };
    for (const Case& c : {Case{"lv1", "rm_buy"}, Case{"lv2", "rm_main"}, Case{"lv9", "rm_buy"}}) {
        SCOPED_TRACE(c.room);
        test::Game g;
        g.boot_past_load();
        test::quiet_schedules(g);
        g.ctl().stage = 5;
        g.ctl().kils = 17;
        g.enter(c.room);
        g.ctl().hp = 0;
        g.e.create<obj_gameO>(64, 320);
        g.run(119);
        EXPECT_EQ(g.e.room_name(), c.room);
        g.run(1);
        EXPECT_EQ(g.e.room_name(), c.after);
        EXPECT_EQ(g.ctl().hp, 4);
        EXPECT_EQ(g.ctl().stage, 5);
        EXPECT_EQ(g.ctl().kils, 17);
        EXPECT_FALSE(std::filesystem::exists(g.save_file()));
    }
}

TEST(Missions, TheRoomSetsItsFramesAndEachButtonEntersItsRoom) {
    test::Game g;
    g.boot_past_load();
    test::quiet_schedules(g);
    g.enter("rm_misiuni");
    std::vector<int> buttons, pictures;
    g.e.each<obj_misiuniA>([&](obj_misiuniA& m) { buttons.push_back(int(m.image_index)); });
    g.e.each<obj_misiuniB>([&](obj_misiuniB& m) { pictures.push_back(int(m.image_index)); });
    EXPECT_EQ(buttons,
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 12, 15, 16, 17, 18}));
    EXPECT_EQ(pictures,
              (std::vector<int>{2, 3, 6, 5, 4, 7, 8, 9, 10, 11, 12, 15, 14, 13, 16, 17, 18}));
    g.run(3); // buttons and pictures alike stay on their frames
    EXPECT_EQ(g.e.first<obj_misiuniA>()->image_index, 1);
    EXPECT_EQ(g.e.first<obj_misiuniB>()->image_index, 2);

    obj_misiuniA* twelve = nullptr;
    g.e.each<obj_misiuniA>([&](obj_misiuniA& m) {
        if (m.image_index == 12) twelve = &m;
    });
    ASSERT_NE(twelve, nullptr);
    g.tap(twelve->x + 48, twelve->y + 32);
    EXPECT_EQ(g.e.room_name(), "lv12");
}

TEST(Missions, AFrameOutsideOneToEighteenGoesNowhere) {
    for (double frame : {0.0, 19.0}) {
        test::Game g;
        g.boot_past_load();
        g.enter("rm_misiuni");
        g.e.destroy_all<obj_misiuniA>();
        auto& m = g.e.create<obj_misiuniA>(200, 300);
        m.image_index = frame;
        g.tap(248, 332);
        EXPECT_EQ(g.e.room_name(), "rm_misiuni") << frame;
    }
}

// Loading, menu, new game, a stage, result, shop, the next stage lost, the
// shop again, the menu, training lost, and the menu once more.
TEST(RoomFlow, AWholeGameWalksThroughTheRooms) {
    test::Game g;
    test::quiet_schedules(g);
    g.e.add_timeline(0, test::short_stage());
    g.e.add_timeline(1, test::short_stage());
    auto run_until = [&](const char* room, int limit) {
        for (int i = 0; i < limit && g.e.room_name() != room; ++i)
            g.run(1);
        return g.e.room_name();
    };
    auto ensure_plane = [&] {
        if (g.e.count<obj_MyPlane>() == 0) g.e.create<obj_MyPlane>(256, 560);
    };
    g.boot();
    EXPECT_EQ(run_until("rm_main", 90), "rm_main");
    g.run(1);
    g.tap(kNew.x, kNew.y);
    ASSERT_EQ(g.e.room_name(), "lv1");
    ensure_plane();
    g.ctl().kils = 40;
    EXPECT_EQ(run_until("rm_stage_end", 400), "rm_stage_end");
    g.run(105);
    g.tap(kResultNext.x, kResultNext.y);
    ASSERT_EQ(g.e.room_name(), "rm_buy");
    EXPECT_EQ(g.ctl().stage, 2);
    g.run(1);
    g.tap(kShopNext.x, kShopNext.y);
    ASSERT_EQ(g.e.room_name(), "lv1");
    g.e.create<obj_gameO>(64, 320); // the plane is lost
    EXPECT_EQ(run_until("rm_buy", 121), "rm_buy");
    g.run(1);
    g.tap(kShopBack.x, kShopBack.y);
    ASSERT_EQ(g.e.room_name(), "rm_main");
    g.run(1);
    g.tap(kTraining.x, kTraining.y);
    ASSERT_EQ(g.e.room_name(), "lv2");
    g.e.create<obj_gameO>(64, 320);
    EXPECT_EQ(run_until("rm_main", 121), "rm_main");
    EXPECT_EQ(g.ctl().stage, 2);
    EXPECT_EQ(test::saved(g, "stage"), 2);
}

} // namespace
