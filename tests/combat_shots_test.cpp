// How the player's shots and the enemies' shots fly and when they are gone,
// and the explosion that marks a kill.
#include "combat_harness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

using namespace game;

constexpr double kRad = M_PI / 180;

struct Flight {
    const char* sprite;
    int frame;
    double direction, speed;
};

// Makes a T at (256, 400) under weapon level `level`, runs its first frame and
// checks how it looks and how far it moved.
template <class T> void expect_flight(double level, const Flight& f, double stanga = 0) {
    test::Arena a;
    a.ctl().bullet = level;
    auto& shot = a.e.create<T>(256, 400);
    shot.stanga = stanga;
    a.run(1);
    const std::string what = std::string(T::static_type().name) + " level " +
                             std::to_string(level) + " stanga " + std::to_string(stanga);
    EXPECT_EQ(shot.bullet, level) << what;
    EXPECT_EQ(shot.sprite->name, f.sprite) << what;
    EXPECT_EQ(shot.image_index, f.frame) << what;
    EXPECT_EQ(shot.image_speed, 0) << what;
    EXPECT_NEAR(shot.x, 256 + f.speed * std::cos(f.direction * kRad), 1e-9) << what;
    EXPECT_NEAR(shot.y, 400 - f.speed * std::sin(f.direction * kRad), 1e-9) << what;
}

// Makes a T at (256, 400) under each level and checks it never moves.
template <class T> void expect_still(std::initializer_list<double> levels) {
    for (double level : levels) {
        test::Arena a;
        a.ctl().bullet = level;
        auto& shot = a.e.create<T>(256, 400);
        a.run(3);
        const std::string what =
            std::string(T::static_type().name) + " level " + std::to_string(level);
        EXPECT_EQ(shot.bullet, level) << what;
        EXPECT_EQ(shot.x, 256) << what;
        EXPECT_EQ(shot.y, 400) << what;
    }
}

// Each weapon level's main shot: its picture and frame, its lean and its speed.
TEST(PlayerShots, TheMainShotFliesByWeaponLevel) {
    struct Case {
        double level, stanga;
        Flight flies;
        const char* pins;
    };
    const Case cases[] = {
        {0, 0, {"spr_bullet1", 0, 90, 6}, "level 0: straight up at 6, the slowest"},
        {1, 0, {"spr_bullet1", 0, 90, 10}, "level 1: straight up at 10"},
        {2, 0, {"spr_bullet1", 0, 90, 8}, "level 2: straight up at 8"},
        {3, 0, {"spr_bullet1", 2, 80, 8}, "level 3, stanga 0: leans right to 80"},
        {3, 1, {"spr_bullet1", 3, 100, 8}, "level 3, stanga 1 (left): leans left to 100"},
        {4, 0, {"spr_bullet1", 2, 80, 8}, "level 4: leans right to 80, its side shot left"},
        {4, 1, {"spr_bullet1", 2, 80, 8}, "stanga counts at level 3 only"},
        {5, 0, {"spr_bullet2", 0, 90, 12}, "levels 5 to 8 take the second picture; 5 at 12"},
        {6, 0, {"spr_bullet2", 0, 90, 8}, "level 6: straight up at 8"},
        {7, 0, {"spr_bullet2", 0, 80, 10}, "level 7: leans right to 80, its side shot left"},
        {8, 0, {"spr_bullet2", 0, 90, 8}, "level 8: straight up at 8"},
        {9, 0, {"spr_bullet3", 0, 90, 12}, "levels 9 and 10 take the third picture; 9 at 12"},
        {10, 0, {"spr_bullet3", 0, 90, 8}, "level 10: straight up between its side shots"},
        {11, 0, {"spr_bullet4", 0, 90, 10}, "levels 11 and 12 take the fourth picture at 10"},
        {12, 0, {"spr_bullet4", 0, 90, 10}, "level 12: the middle of its five-shot fan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pins);
        expect_flight<obj_Player_Bullet>(c.level, c.flies, c.stanga);
    }
}

TEST(PlayerShots, AMainShotOutsideTheWeaponLevelsKeepsItsMotion) {
    for (double level : {-1.0, 13.0}) {
        SCOPED_TRACE(level);
        test::Arena a;
        a.ctl().bullet = level;
        auto& shot = a.e.create<obj_Player_Bullet>(256, 400);
        shot.set_motion(45, 2);
        a.run(1);
        EXPECT_EQ(shot.sprite->name, "spr_bullet1");
        EXPECT_NEAR(shot.direction(), 45, 1e-9);
        EXPECT_NEAR(shot.speed(), 2, 1e-9);
    }
}

// The line lies above the room, where leaving the room removes the shot in the
// same frame; the step's own line shows only in the step.
TEST(PlayerShots, AMainShotIsGoneAtAStepBelowMinusSixteen) {
    test::Arena a;
    auto& shot = a.e.create<obj_Player_Bullet>(256, -16);
    shot.on_step();
    EXPECT_FALSE(shot.destroyed());
    shot.y = -16.01;
    shot.on_step();
    EXPECT_TRUE(shot.destroyed());
}

// At weapon level 3 only, a shot touching the plane takes the plane's side.
TEST(PlayerShots, OnlyALevelThreeShotTakesThePlanesSide) {
    for (double level : {2.0, 3.0, 4.0}) {
        SCOPED_TRACE(level);
        test::Arena a;
        a.ctl().bullet = level;
        auto& p = a.plane();
        p.stanga = 1;
        auto& shot = a.e.create<obj_Player_Bullet>(p.x, p.y);
        a.run(1);
        EXPECT_EQ(shot.stanga, level == 3 ? 1 : 0);
        const double x = shot.x, y = shot.y;
        a.run(1); // the side shows from the next step on
        const double direction = level == 2 ? 90 : level == 3 ? 100 : 80;
        EXPECT_NEAR(shot.x - x, 8 * std::cos(direction * kRad), 1e-9);
        EXPECT_NEAR(y - shot.y, 8 * std::sin(direction * kRad), 1e-9);
        EXPECT_EQ(shot.image_index, level == 3 ? 3 : level == 2 ? 0 : 2);
    }
}

TEST(PlayerShots, SideShotsFlyOnlyAtTheirOwnWeaponLevels) {
    expect_flight<obj_bullet2>(4, {"spr_bullet1", 3, 100, 8});
    expect_flight<obj_bullet22>(7, {"spr_bullet2", 3, 100, 10});
    expect_flight<obj_bullet33>(10, {"spr_bullet3", 0, 100, 8});
    expect_flight<obj_bullet333>(10, {"spr_bullet3", 0, 80, 8});
    for (double level : {11.0, 12.0}) {
        expect_flight<obj_bullet441>(level, {"spr_bullet4", 1, 100, 10});
        expect_flight<obj_bullet442>(level, {"spr_bullet4", 2, 80, 10});
    }
    expect_flight<obj_bullet444>(12, {"spr_bullet4", 3, 120, 10});
    expect_flight<obj_bullet445>(12, {"spr_bullet4", 4, 60, 10});

    // Just outside its levels a side shot is set nothing and stays put.
    expect_still<obj_bullet2>({3, 5});
    expect_still<obj_bullet22>({6, 8});
    expect_still<obj_bullet33>({9, 11});
    expect_still<obj_bullet333>({9, 11});
    expect_still<obj_bullet441>({10, 13});
    expect_still<obj_bullet442>({10, 13});
    expect_still<obj_bullet444>({11, 13});
    expect_still<obj_bullet445>({11, 13});
}

TEST(PlayerShots, ShotsAndShardsAreGoneInTheFrameTheyLieWhollyOutsideTheRoom) {
    test::Arena a;
    // Boxes: 10 above and below a main shot's point, 8 either side of a shard's.
    const rt::Handle main = a.e.create<obj_Player_Bullet>(256, 40).handle(); // 6 up a frame
    const rt::Handle shard = a.e.create<obj_special4>(500, 300).handle();    // 10 right
    a.run(1);
    EXPECT_TRUE(a.e.get(shard)); // x 510: its left edge 502
    a.run(1);
    EXPECT_FALSE(a.e.get(shard)); // x 520: wholly right of the room
    a.run(6);
    EXPECT_TRUE(a.e.get(main)); // y -8: its bottom edge still at 2
    a.run(1);
    EXPECT_FALSE(a.e.get(main));
}

TEST(EnemyShots, AnAimedShotKeepsTheLineToWhereThePlaneWas) {
    test::Arena a;
    auto& p = a.plane(400, 450);
    auto& shot = a.e.create<obj_bullet_nou>(100, 50);
    a.run(1);
    p.x = 100; // moving the plane afterwards changes nothing
    a.run(9);
    EXPECT_NEAR(shot.x, 100 + 10 * 6 * 0.6, 1e-9);
    EXPECT_NEAR(shot.y, 50 + 10 * 6 * 0.8, 1e-9);
}

TEST(EnemyShots, AnAimedShotWithoutAPlaneRestsAndOneMadeOutsideIsGoneAtOnce) {
    test::Arena a;
    auto& resting = a.e.create<obj_bullet_nou>(100, 50);
    a.run(5);
    EXPECT_EQ(resting.x, 100);
    EXPECT_EQ(resting.y, 50);
    a.plane(256, 560);
    const rt::Handle outside = a.e.create<obj_bullet_nou>(256, -65).handle();
    a.run(1);
    EXPECT_FALSE(a.e.get(outside));
}

TEST(EnemyShots, AStraightShotFallsInFromAboveAndGoesOnlyBelowTheRoom) {
    test::Arena a;
    auto& shot = a.e.create<obj_Enemy_Bullet1>(100, -100);
    const rt::Handle h = shot.handle();
    a.run(1);
    ASSERT_TRUE(a.e.get(h));
    EXPECT_EQ(shot.y, -94);
    // Its box's top lies 4 above its point: at y 704 it still reaches into the
    // room, at 710 it lies wholly below.
    a.run(133);
    ASSERT_TRUE(a.e.get(h));
    EXPECT_EQ(shot.y, 704);
    a.run(1); // y = 710
    EXPECT_FALSE(a.e.get(h));
    // Beside the room it is not below it: it falls on until its top reaches
    // the bottom edge.
    auto& beside = a.e.create<obj_Enemy_Bullet1>(-50, 300);
    const rt::Handle b = beside.handle();
    a.run(66);
    ASSERT_TRUE(a.e.get(b));
    EXPECT_EQ(beside.y, 696);
    a.run(1); // top at 698
    ASSERT_TRUE(a.e.get(b));
    a.run(1); // top at 704
    EXPECT_FALSE(a.e.get(b));
}

TEST(EnemyShots, AHomingShotFallsASecondThenReaimsEveryTenFramesForFiveSeconds) {
    test::Arena a;
    auto& p = a.plane(400, 500);
    auto& shot = a.e.create<obj_Enemy_Bullet2>(100, 50);
    const rt::Handle h = shot.handle();
    a.run(29);
    EXPECT_EQ(shot.x, 100);
    EXPECT_EQ(shot.y, 50 + 29 * 6);
    // Every tenth frame from the 30th it turns toward the plane at 3 a frame.
    for (int t = 30; t <= 60; ++t) {
        const double x = shot.x, y = shot.y, dir = shot.direction();
        if (t == 45) p.x = 50;
        a.run(1);
        if ((t - 30) % 10 == 0) {
            EXPECT_NEAR(shot.direction(),
                        std::atan2(-(p.y - y), p.x - x) / kRad + (p.y > y ? 360 : 0), 1e-9)
                << t;
        } else {
            EXPECT_NEAR(shot.direction(), dir, 1e-9) << t;
        }
        EXPECT_NEAR(std::hypot(shot.x - x, shot.y - y), 3, 1e-9) << t;
    }
    // Gone at five seconds, wherever it is, even outside the room.
    shot.x = -500;
    a.run(150 - 60 - 1);
    EXPECT_TRUE(a.e.get(h));
    a.run(1);
    EXPECT_FALSE(a.e.get(h));
}

// It re-aims only while exactly one plane exists.
TEST(EnemyShots, AHomingShotKeepsItsMotionUnlessThereIsExactlyOnePlane) {
    for (int planes : {0, 2}) {
        SCOPED_TRACE(planes);
        test::Arena a;
        for (int i = 0; i < planes; ++i)
            a.plane(400 + 50 * i, 500);
        auto& shot = a.e.create<obj_Enemy_Bullet2>(100, 50);
        a.run(40);
        EXPECT_EQ(shot.vspeed(), 6);
        EXPECT_EQ(shot.hspeed(), 0);
    }
}

TEST(Explosions, AnEnemysExplosionSoundsOnceAndIsGoneAfterItsAnimation) {
    test::Arena a;
    const rt::Handle h = a.e.create<obj_Explosion1>(100, 100).handle();
    EXPECT_EQ(a.played("snd_Explosion1"), 1);
    int frames = 0;
    while (a.e.get(h) && frames < 100) {
        a.run(1);
        ++frames;
    }
    EXPECT_GT(frames, 1);
    EXPECT_LT(frames, 100);
    EXPECT_EQ(a.played("snd_Explosion1"), 1);
}

} // namespace
