// The game-state controller: rating, level-up, ads events and keep-alive.
#include "game_harness.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using game::obj_control;

// The fields as created hold, and every step already rates them, until the
// save file loads ten frames after the game starts.
TEST(Controller, CreationValuesHoldUntilTheLoadTenFramesOn) {
    test::Game g;
    // The save is written before the boot and differs from the creation values in each key, so the
    // frame of the load shows up. The temporary stream closes at the end of this statement, which
    // puts the text on disk before the game can read it.
    std::ofstream(g.save_file()) << "[save]\nstage=7\nlevel=3\nship=2\nbullet=4\nscore=90\n";
    g.boot();
    obj_control& c = g.ctl();
    EXPECT_EQ(c.stage_disp, 0); // no step yet
    EXPECT_EQ(c.procentaj, 0);
    for (int frame = 1; frame <= 10; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        g.run(1);
        const bool loaded = frame == 10;
        EXPECT_EQ(c.stage, loaded ? 7 : 1);
        EXPECT_EQ(c.level, loaded ? 3 : 1);
        EXPECT_EQ(c.ship, loaded ? 2 : 1);
        EXPECT_EQ(c.bullet, loaded ? 4 : 0);
        EXPECT_EQ(g.e.score, loaded ? 90 : 0);
        // The save holds none of the fields from here to the bullet counts, so they must keep
        // their creation values on frame 10 as well.
        EXPECT_EQ(c.expr, 0);
        EXPECT_EQ(c.hp, 4);
        EXPECT_EQ(c.magie, 0);
        EXPECT_EQ(c.misiuni, 0);
        EXPECT_EQ(c.kils, 0);
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(c.bulletN(n), 0) << n;
        // The tier and rating below are those of stage 1 with no kills: tier 1 and 50 - 0 / 1 =
        // 50, which rates 0. The loaded stage 7 belongs to tier 2, so they are not asked of frame
        // 10.
        if (loaded) continue;
        EXPECT_EQ(c.stage_disp, 1);
        EXPECT_EQ(c.kils_disp, 0);
        EXPECT_EQ(c.procentaj, 50);
        EXPECT_EQ(c.procentaj_disp, 0);
    }
}

TEST(Rating, BandsAndTheirBounds) {
    // Each band [low, high), but the last, which holds its upper bound 49.
    struct Band {
        double low, high;
        int frame;
    };
    // A shared bound belongs to the band that starts there: p = 4 rates 18, while 4 - 1e-9 still
    // rates 19. The bands follow on without a gap up to 49.
    const Band bands[] = {
        {0, 4, 19},   {4, 6, 18},   {6, 9, 17},   {9, 11, 16},  {11, 14, 15},
        {14, 16, 14}, {16, 19, 13}, {19, 21, 12}, {21, 24, 11}, {24, 26, 10},
        {26, 29, 9},  {29, 31, 8},  {31, 34, 7},  {34, 36, 6},  {36, 39, 5},
        {39, 41, 4},  {41, 44, 3},  {44, 46, 2},  {46, 49, 1},
    };
    constexpr double d = 1e-9;
    for (const Band& b : bands) {
        const bool last = b.high == 49;
        // The first band's low end, 0 itself, is full marks (below).
        if (b.low > 0) {
            EXPECT_EQ(obj_control::rating_for(b.low), b.frame) << "p=" << b.low;
        }
        for (double p : {b.low + d, (b.low + b.high) / 2, b.high - d})
            EXPECT_EQ(obj_control::rating_for(p), b.frame) << "p=" << p;
        if (last) {
            EXPECT_EQ(obj_control::rating_for(b.high), b.frame) << "p=" << b.high;
        }
    }
    struct Case {
        double p;
        int frame;
    };
    // -1 means that no band holds p, as between 49 and 50 and above 50. Exactly 50 rates 0, and 0
    // or less rates 20.
    const Case cases[] = {
        {0, 20},      {49 + d, -1}, {49.5, -1}, {50 - d, -1}, {50, 0},
        {50 + d, -1}, {50.5, -1},   {-d, 20},   {-0.25, 20}, // more kills than full marks
    };
    for (const Case& c : cases)
        EXPECT_EQ(obj_control::rating_for(c.p), c.frame) << "p=" << c.p;
}

TEST(Rating, ComputedEveryStepFromStageAndKills) {
    struct Case {
        double stage, kils;
        int before, rating; // rating held before the step, and after it
    };
    // The figure rated is 50 - kils / tier. Stage 11 is tier 3, so 72 kills give 50 - 24 = 26 and
    // rating 9, while 73 give about 25.67 and rating 10. Where no band holds the figure, the
    // rating held before the step stays, which is why the 49.5 cases start from both 0 and 7.
    const Case cases[] = {
        {1, 24, 0, 9},  {1, 25, 0, 10},  {1, 50, 0, 20},   {1, 0, 5, 0},
        {6, 1, 0, 0},   {6, 1, 7, 7},    {6, 2, 0, 1}, // 49.5 holds no band: kept
        {11, 72, 0, 9}, {11, 73, 0, 10}, {16, 200, 0, 20}, {16, 201, 3, 20},
        {20, 96, 0, 9}, {20, 97, 0, 10}, {30, 144, 0, 9},  {30, 145, 0, 10}, // pass marks
        {31, 70, 0, 4},                                                      // tier 7: p = 40
    };
    for (const Case& c : cases) {
        test::Game g;
        g.boot();
        obj_control& ctl = g.ctl();
        ctl.stage = c.stage;
        ctl.kils = c.kils;
        ctl.procentaj_disp = c.before;
        g.run(1);
        EXPECT_EQ(ctl.procentaj_disp, c.rating) << "stage " << c.stage << " kills " << c.kils;
    }
}

TEST(Rating, StageOutsideTheTiersKeepsTheLastTier) {
    test::Game g;
    g.boot();
    obj_control& ctl = g.ctl();
    // Tier 3 is set up first, so that a kept tier can be told from the tier 1 of a new game.
    ctl.stage = 12;
    g.run(1);
    EXPECT_EQ(ctl.stage_disp, 3);
    for (double s : {0.0, 0.99, 51.0, -4.0}) {
        ctl.stage = s;
        g.run(1);
        EXPECT_EQ(ctl.stage_disp, 3) << s;
    }
}

TEST(LevelUp, OneLevelPerStepByBand) {
    struct Case {
        double level, expr, level_after, expr_after;
    };
    // The experience needed goes by the level held before the step: 100 up to level 4, 200 for 5
    // to 8, 400 for 9 to 12 and 600 from 13 on. A level-up drops the surplus, so 101 at level 3
    // leaves 0, and 1e6 at level 40 still gives a single level.
    const Case cases[] = {
        {1, 99, 1, 99},     {1, 100, 2, 0},     {3, 101, 4, 0},     {4, 99, 4, 99},
        {4, 100, 5, 0},     {5, 100, 5, 100},   {5, 199, 5, 199},   {5, 200, 6, 0},
        {8, 199, 8, 199},   {8, 200, 9, 0},     {9, 200, 9, 200},   {9, 399, 9, 399},
        {9, 400, 10, 0},    {12, 399, 12, 399}, {12, 400, 13, 0},   {13, 400, 13, 400},
        {13, 599, 13, 599}, {13, 600, 14, 0},   {40, 599, 40, 599}, {40, 1e6, 41, 0},
    };
    for (const Case& c : cases) {
        test::Game g;
        g.boot_past_load();
        obj_control& ctl = g.ctl();
        ctl.level = c.level;
        ctl.expr = c.expr;
        // Counted before the step, so that the difference below holds just the sounds of that
        // step.
        int fanfares = g.played("snd_aword");
        g.run(1);
        EXPECT_EQ(ctl.level, c.level_after) << c.level << "/" << c.expr;
        EXPECT_EQ(ctl.expr, c.expr_after) << c.level << "/" << c.expr;
        EXPECT_EQ(g.played("snd_aword") - fanfares, c.level_after > c.level ? 1 : 0);
    }
}

// The type is passed as an AsyncValue, not a string, so that a test can also send an event whose
// type is a number.
rt::AsyncEvent ad_event(rt::AsyncValue type, rt::AsyncValue loaded) {
    rt::AsyncEvent ev;
    ev.values["type"] = std::move(type);
    ev.values["loaded"] = std::move(loaded);
    return ev;
}

TEST(AdEvents, BannerAndInterstitialLoads) {
    test::Game g;
    g.boot();
    auto& ads = g.platform.scripted_ads;
    // A reference into the globals: later reads see what the controller has written since.
    auto& flag = game::globals(g.e).interLoading;
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(ads.loads, 1);
    ASSERT_GE(ads.log.size(), 2u);
    EXPECT_EQ(ads.log[0].rfind("init ", 0), 0u);

    // Counts over the whole log, so the expected number is a running total: 0 after the failed
    // banner load, 1 after the good one.
    auto moved = [&] { return std::count(ads.log.begin(), ads.log.end(), "move_banner 0 0"); };
    g.e.post_async(ad_event(std::string(rt::ads_event::kBannerLoaded), 0.0));
    g.run(1);
    EXPECT_EQ(moved(), 0);
    g.e.post_async(ad_event(std::string(rt::ads_event::kBannerLoaded), 1.0));
    g.run(1);
    EXPECT_EQ(moved(), 1);

    g.e.post_async(ad_event(7.0, 1.0)); // a type that is not a string
    g.run(1);
    EXPECT_EQ(flag, 1);
    g.e.post_async(ad_event(std::string(rt::ads_event::kInterstitialLoaded), 0.0));
    g.run(1);
    EXPECT_EQ(flag, 0); // a failed load still clears the flag
}

TEST(AdEvents, KeepAliveOnlyOnPhoneSystems) {
    for (rt::OsType os : {rt::OsType::android, rt::OsType::ios, rt::OsType::linux}) {
        test::Game g(1, os);
        g.boot();
        auto& ads = g.platform.scripted_ads;
        auto& flag = game::globals(g.e).interLoading;
        // Clearing the flag stands for a request that has ended. On a phone system the next step
        // asks again, which raises loads from 1 to 2 and sets the flag; on linux the request made
        // at boot stays the single one.
        flag = 0;
        g.run(1);
        bool phone = os != rt::OsType::linux;
        EXPECT_EQ(ads.loads, phone ? 2 : 1);
        EXPECT_EQ(flag, phone ? 1 : 0);
        ads.status = "Ready";
        // The flag is cleared again so that the ready status alone holds the request back.
        flag = 0;
        g.run(1);
        EXPECT_EQ(ads.loads, phone ? 2 : 1); // one is ready: no request
    }
}

} // namespace
