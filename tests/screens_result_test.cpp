// The result room: items on their timings, the pass mark, next and retry.
#include "game/obj_control.hpp"
#include "game/result_screen.hpp"
#include "runtime/whole_number.hpp"
#include "screens_harness.hpp"

#include <gtest/gtest.h>

namespace {

using namespace game;

constexpr double kNextX = 368, kNextY = 592;   // inside obj_next2
constexpr double kRetryX = 144, kRetryY = 592; // inside obj_retry

struct ResultScreen : testing::Test {
    test::Game g;
    // Enters the result room after a stage with this many kills; the frames
    // that follow are counted from the room's start.
    void open(double stage, double kils) {
        // The boot comes first, with the save load behind it, and the stage and kills are written
        // afterwards so that the room starts with the values under test.
        g.boot_past_load();
        test::quiet_schedules(g);
        g.ctl().stage = stage;
        g.ctl().kils = kils;
        g.enter("rm_stage_end");
    }
    // Dereferences without a check, so call it only while the result room, and with it the button,
    // exists.
    obj_next2& next() { return *g.e.first<obj_next2>(); }
};

// The sounds of a press at (x, y) in its own frame, then of its release.
struct PressSounds {
    std::vector<std::string> press, release;
    // Read between the press and the release, so a button that acts too early shows up here.
    std::string room_after_press;
};
PressSounds press_and_release(test::Game& g, double x, double y) {
    PressSounds out;
    // The audio log keeps growing, so its length now marks where the sounds of the press begin;
    // the mark is moved again before the lift to keep the two lists apart.
    std::size_t from = g.platform.audio.calls.size();
    g.touch(x, y);
    g.run(1);
    out.press = test::sounds_since(g, from);
    out.room_after_press = g.e.room_name();
    from = g.platform.audio.calls.size();
    g.lift();
    g.run(1);
    out.release = test::sounds_since(g, from);
    return out;
}

// The kill item's text over its picture this frame.
std::vector<std::string> kill_text(test::Game& g) {
    std::vector<std::string> out;
    // The kill item stands at y 320, and the half-open band up to 384 leaves out labels belonging
    // to the rating at 416. Labels are kept in drawing order, which the comparison with the
    // expected list relies on.
    for (const auto& c : g.platform.renderer.calls)
        if (c.kind == rt::headless::DrawCall::label && c.y >= 320 && c.y < 384)
            out.push_back(c.text);
    return out;
}

TEST_F(ResultScreen, TheKillItemShowsTheKillsAndTheFewestThatPass) {
    struct Case {
        double stage, kils;
        const char* need; // more than 24 kills a tier
    };
    // Stage 7 counts as tier 2, so 24 * 2 = 48 kills fall short and 49 pass; stage 30 is tier 6,
    // giving 24 * 6 + 1 = 145. The need shown is the same whether the kills are none, just enough
    // or far more.
    for (Case c : {Case{1, 0, "NEED 25 TO PASS"}, Case{7, 49, "NEED 49 TO PASS"},
                   Case{30, 300, "NEED 145 TO PASS"}}) {
        SCOPED_TRACE(c.stage);
        open(c.stage, c.kils);
        // The item appears at frame 30, so frame 31 has its text on screen.
        g.run(31);
        EXPECT_EQ(kill_text(g),
                  (std::vector<std::string>{"SHOT DOWN " + rt::whole_text(c.kils), c.need}));
    }
}

TEST_F(ResultScreen, TheNeedIsRedWhileShortOfItAndGreenFromIt) {
    const rt::Color short_of{255, 150, 130, 255}, enough{150, 235, 160, 255};
    struct Case {
        double stage, kils;
        bool passes;
    };
    // Each pair sits on the two sides of one limit: 24 and 25 kills at tier 1, 144 and 145 at tier
    // 6. The limit itself already counts as enough.
    for (Case c :
         {Case{1, 24, false}, Case{1, 25, true}, Case{30, 144, false}, Case{30, 145, true}}) {
        SCOPED_TRACE(std::to_string(c.stage) + " " + std::to_string(c.kils));
        open(c.stage, c.kils);
        g.run(31);
        const rt::headless::DrawCall* need = nullptr;
        for (const auto& call : g.platform.renderer.calls)
            if (call.kind == rt::headless::DrawCall::label && call.text.rfind("NEED ", 0) == 0)
                need = &call;
        // Stops here if the label was not drawn, as the colour is read through this pointer next.
        ASSERT_TRUE(need);
        const rt::Color want = c.passes ? enough : short_of;
        // Compares red, green and blue as plain numbers, which print readably on failure; alpha is
        // not checked.
        EXPECT_EQ(std::vector<int>({need->color.r, need->color.g, need->color.b}),
                  std::vector<int>({want.r, want.g, want.b}));
    }
}

// Ties the need shown to the player to the rating that decides the pass, so that a change to one
// formula without the other fails. At tier 6 the need is 145: 50 - 145 / 6 is about 25.8 and
// passes, while 50 - 144 / 6 = 26 does not.
TEST(Rating, TheFewestKillsThatPassAreTheFirstThatRateThePassMark) {
    for (double tier : {1.0, 2.0, 6.0, 10.0}) {
        double need = obj_control::fewest_kills_for(obj_procentaj::kPassMark, tier);
        EXPECT_GE(obj_control::rating_for(50 - need / tier), obj_procentaj::kPassMark) << tier;
        EXPECT_LT(obj_control::rating_for(50 - (need - 1) / tier), obj_procentaj::kPassMark)
            << tier;
    }
}

TEST_F(ResultScreen, ItemsComeOnTheirTimings) {
    open(3, 40);
    // Both buttons are there from the room's start, before a frame has run; they do not wait for
    // the timings.
    ASSERT_NE(g.e.first<obj_next2>(), nullptr);
    ASSERT_NE(g.e.first<obj_retry>(), nullptr);
    g.run(1);
    EXPECT_EQ(g.e.first<obj_stage_menu>()->image_index, 3);
    const auto stage_picture = test::drawn(g, "spr_stage_menu");
    ASSERT_EQ(stage_picture.size(), 1u);
    EXPECT_EQ(stage_picture[0].text, "STAGE 3");
    // Frame 29, the last one without the kill item.
    g.run(28);
    EXPECT_EQ(g.e.count<obj_nemy_kill>(), 0);
    EXPECT_EQ(g.played("snd_apare"), 0);
    g.run(1); // frame 30
    ASSERT_EQ(g.e.count<obj_nemy_kill>(), 1);
    EXPECT_EQ(g.e.first<obj_nemy_kill>()->x, 96);
    EXPECT_EQ(g.e.first<obj_nemy_kill>()->y, 320);
    EXPECT_EQ(g.played("snd_apare"), 1);
    // Frame 59, the last one without the rating; the sound count still holds the kill item's
    // alone.
    g.run(29);
    EXPECT_EQ(g.e.count<obj_procentaj>(), 0);
    EXPECT_EQ(g.played("snd_apare"), 1);
    g.run(1); // frame 60
    ASSERT_EQ(g.e.count<obj_procentaj>(), 1);
    obj_procentaj& rating = *g.e.first<obj_procentaj>();
    EXPECT_EQ(rating.x, 64);
    EXPECT_EQ(rating.y, 416);
    EXPECT_EQ(g.played("snd_apare"), 2);
    // Kept from frame 60 to show that the picture has moved on by frame 104.
    double before = rating.image_index;
    g.run(44); // frame 104: still rolling
    EXPECT_NE(rating.image_index, before);
    EXPECT_EQ(next().image_index, 0);
    EXPECT_EQ(g.played("snd_procentaj50"), 0);
    g.run(1); // frame 105
    EXPECT_EQ(g.played("snd_procentaj50"), 1);
    EXPECT_EQ(rating.image_speed, 0);
    EXPECT_EQ(rating.image_index, 16); // 40 kills at tier 1: p = 10
    // Next opens in the same frame in which the rating stops.
    EXPECT_EQ(next().image_index, 1);
    // With the speed at 0 the rating must still show 16 after 30 more frames.
    g.run(30);
    EXPECT_EQ(rating.image_index, 16);
}

TEST(ResultRating, PassMarkOpensNext) {
    struct Case {
        double stage, kils;
        int rating;
        bool passed;
    };
    const Case cases[] = {
        {1, 24, 9, false},   {1, 25, 10, true},   {1, 0, 0, false},    {29, 300, 20, true},
        {30, 144, 9, false}, {30, 145, 10, true}, {30, 300, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " kills " + std::to_string(c.kils));
        // A new game for each case, because the sound counts below are totals since its start.
        test::Game h;
        h.boot_past_load();
        h.ctl().stage = c.stage;
        h.ctl().kils = c.kils;
        h.enter("rm_stage_end");
        h.run(105);
        EXPECT_EQ(h.e.first<obj_procentaj>()->image_index, c.rating);
        EXPECT_EQ(h.played("snd_procentaj50"), c.passed ? 1 : 0);
        EXPECT_EQ(h.played("snd_procentaj0"), c.passed ? 0 : 1);
        EXPECT_EQ(h.e.first<obj_next2>()->image_index, c.passed ? 1 : 0);
        // The closing picture needs both a pass and stage 30: the cases 29 with 300 kills and 30
        // with 144 each meet one condition and get none.
        const bool last = c.passed && c.stage == 30;
        ASSERT_EQ(h.e.count<obj_congradulation>(), last ? 1 : 0);
        if (last) {
            const obj_congradulation& picture = *h.e.first<obj_congradulation>();
            EXPECT_EQ(picture.image_speed, 0.1);
            // The picture is created during frame 105, so its drawing is looked for one frame
            // later.
            h.run(1);
            const auto seen = test::drawn(h, "spr_congradulation");
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].x, 16);
            EXPECT_EQ(seen[0].y, 112);
        }
        // A long wait changes nothing: a locked button does not open by itself, nor does an open
        // one lock.
        h.run(300);
        EXPECT_EQ(h.e.first<obj_next2>()->image_index, c.passed ? 1 : 0);
        if (!c.passed) { // locked: the press refuses, the release does nothing
            h.tap(kNextX, kNextY);
            EXPECT_EQ(h.played("snd_cancel"), 1);
            EXPECT_EQ(h.e.room_name(), "rm_stage_end");
        }
    }
}

// The pass mark is named under the rating's track, half way along it, and the
// open next button is drawn as such.
TEST_F(ResultScreen, ThePassMarkIsNamedHalfWayAlongTheRating) {
    open(1, 40);
    g.run(105);
    std::vector<rt::headless::DrawCall> pass;
    for (const auto& c : g.platform.renderer.calls)
        if (c.kind == rt::headless::DrawCall::label && c.text == "PASS") pass.push_back(c);
    ASSERT_EQ(pass.size(), 1u);
    // The track starts at the rating's x of 64 and is 384 wide, so the label is centred on 256.
    // Half way is right because the pass mark is 10 on a scale of 20.
    EXPECT_EQ(pass[0].x, 64 + 384 / 2);
    EXPECT_EQ(pass[0].y, 416 + 98);
    EXPECT_EQ(pass[0].align, rt::Align::centre);
    const auto button = test::drawn(g, "spr_next2");
    ASSERT_EQ(button.size(), 1u);
    EXPECT_EQ(button[0].frame, 1);
}

// Each button sounds in its press frame and acts only on the release.
TEST(ResultButtons, SoundInThePressFrameAndActOnTheRelease) {
    struct Case {
        const char* what;
        double kils, x, y;
        const char* sound;
        const char* room;
    };
    // Next is tried on both sides of the pass mark, and retry with no kills, as it must work after
    // a failed stage. Retry leads to lv1 although the stage is 2: the stage number, not the room,
    // tells the stages apart here.
    const Case cases[] = {
        {"next locked", 0, kNextX, kNextY, "snd_cancel", "rm_stage_end"},
        {"next open", 40, kNextX, kNextY, "snd__click", "rm_buy"},
        {"retry", 0, kRetryX, kRetryY, "snd__click", "lv1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Game g;
        g.boot_past_load();
        test::quiet_schedules(g);
        g.ctl().stage = 2;
        g.ctl().kils = c.kils;
        g.enter("rm_stage_end");
        // One frame past the rating, so next is already in its final state, locked or open.
        g.run(106);
        const PressSounds heard = press_and_release(g, c.x, c.y);
        // Comparing the whole list also rules out a second sound in the press frame.
        EXPECT_EQ(heard.press, std::vector<std::string>{c.sound});
        EXPECT_EQ(heard.room_after_press, "rm_stage_end");
        EXPECT_TRUE(heard.release.empty());
        EXPECT_EQ(g.e.room_name(), c.room);
    }
}

TEST_F(ResultScreen, NextPressedBeforeTheRatingIsRefused) {
    // 50 kills would earn the top rating, so the refusal can come only from pressing too early.
    open(1, 50);
    g.run(103);
    g.touch(kNextX, kNextY);
    g.run(1); // pressed at frame 104
    EXPECT_EQ(g.played("snd_cancel"), 1);
    EXPECT_EQ(g.played("snd__click"), 0);
    EXPECT_EQ(g.e.room_name(), "rm_stage_end");
    EXPECT_EQ(g.ctl().stage, 1);
    // Frame 105: the refused press, still held, does not keep the button from opening.
    g.run(1);
    EXPECT_EQ(next().image_index, 1);
}

TEST_F(ResultScreen, StageTwentyNinePassedIsSavedAsThirtyAndLeadsToTheShop) {
    open(29, 150);
    // Set after the room was entered, so the saved score must be the one held when next is
    // released.
    g.e.score = 4321;
    g.run(105);
    g.tap(kNextX, kNextY);
    EXPECT_EQ(g.played("snd__click"), 1);
    EXPECT_EQ(g.e.room_name(), "rm_buy");
    EXPECT_EQ(g.ctl().stage, 30);
    EXPECT_EQ(g.ctl().kils, 0);
    // The file holds 30, not 29, so the stage has to be advanced before the save is written.
    EXPECT_EQ(test::saved(g, "stage"), 30);
    EXPECT_EQ(test::saved(g, "score"), 4321);
}

TEST_F(ResultScreen, StageThirtyLeadsToTheMenuWithNothingClearedOrSaved) {
    // 200 kills are above the 145 needed, so next is open; with no stage after 30 it leads to the
    // menu and leaves stage and kills alone.
    open(30, 200);
    g.run(105);
    g.tap(kNextX, kNextY);
    EXPECT_EQ(g.e.room_name(), "rm_main");
    EXPECT_EQ(g.ctl().stage, 30);
    EXPECT_EQ(g.ctl().kils, 200);
    EXPECT_FALSE(std::filesystem::exists(g.save_file()));
}

TEST_F(ResultScreen, RetryReplaysTheStageWithKillsCleared) {
    // 40 kills pass at stage 4, which shows that retry also works when next is open.
    open(4, 40);
    g.run(105);
    g.tap(kRetryX, kRetryY);
    EXPECT_EQ(g.played("snd__click"), 1);
    EXPECT_EQ(g.e.room_name(), "lv1");
    EXPECT_EQ(g.ctl().stage, 4);
    EXPECT_EQ(g.ctl().kils, 0);
    // Retry clears the kills in memory without writing a save.
    EXPECT_FALSE(std::filesystem::exists(g.save_file()));
}

} // namespace
