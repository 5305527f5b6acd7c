// Combat rules that only show off the straight-up line or across frames: every
// shard of a bomb, the level-3 side over pauses, the spent enemy, and the
// one-hit kinds under every weapon level.
#include "combat_harness.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace game;

// Score, kills and experience.
using Tally = std::vector<double>;
Tally tally(test::Arena& a) {
    return {a.e.score, a.ctl().kils, a.ctl().expr};
}

TEST(BombShards, OneBombClearsAnEnemyOnEachOfTheEightLines) {
    test::Arena a;
    a.ctl().magie = 1;
    auto& p = a.plane(256, 352);
    a.run(1);
    std::vector<std::pair<double, rt::Handle>> enemies;
    for (double direction : {0, 45, 90, 135, 180, 225, 270, 315}) {
        const double rad = direction * M_PI / 180;
        auto& e = a.e.create<obj_enemy6>(p.x + 120 * std::cos(rad), p.y - 120 * std::sin(rad));
        e.set_vspeed(0);
        enemies.emplace_back(direction, e.handle());
    }
    // The bomb key raises the control key; its release drops the bomb.
    a.e.input().set_key(rt::Key::control, true);
    a.run(1);
    a.e.input().set_key(rt::Key::control, false);
    a.run(20);
    for (const auto& [direction, h] : enemies)
        EXPECT_FALSE(a.e.get(h)) << "the enemy at " << direction << " degrees";
    EXPECT_EQ(tally(a), (Tally{8 * 30, 8, 8}));
    EXPECT_EQ(a.ctl().magie, 0);
}

TEST(PlaneVolleys, LevelThreeKeepsAlternatingAcrossPausesInFiring) {
    test::Arena a;
    a.ctl().bullet = 3;
    auto& p = a.plane();
    a.run(1);
    std::vector<double> sides, directions;
    for (int volley = 0; volley < 4; ++volley) {
        a.hold_on(p);
        a.run(3); // the shot takes the plane's side from its second frame
        a.lift();
        sides.push_back(p.stanga);
        directions.push_back(test::all_of<obj_Player_Bullet>(a.e).back()->direction());
        a.run(30);
    }
    EXPECT_EQ(sides, (std::vector<double>{1, 0, 1, 0}));
    const double expected[] = {100, 80, 100, 80};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(directions[i], expected[i], 1e-9) << "volley " << i;
}

TEST(SpentEnemy, ItsLastShotAndWhateverReachesItFirstCountOnce) {
    enum class After { nothing, shard, ram };
    struct Case {
        const char* what;
        After after; // arriving in the frame of the last hit
        Tally counted;
        int extra_shots;
    };
    const Case cases[] = {
        {"alone: its alarm fires once more before its step", After::nothing, {10, 1, 1}, 1},
        {"a shard after the last hit", After::shard, {10, 1, 1}, 0},
        // The enemy's plane contact comes before its shot contact: the ram
        // is the one kill and the shot flies on.
        {"the plane with the last hit", After::ram, {0, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Arena a;
        a.ctl().bullet = 5; // two hit points: all of obj_Enemy2's
        auto& e = a.e.create<obj_Enemy2>(256, 300);
        e.set_vspeed(0);
        e.set_alarm(0, 2); // due in the frame after the hit, before its step
        const rt::Handle h = e.handle();
        a.e.create<obj_Player_Bullet>(256, 300);
        if (c.after == After::shard) a.e.create<obj_special>(256, 300);
        if (c.after == After::ram) a.plane(256, 300);
        a.run(1);
        // Only the enemy left alone is still there, spent, until its step.
        const auto* spent = a.e.get<obj_Enemy2>(h);
        ASSERT_EQ(spent != nullptr, c.after == After::nothing);
        if (spent) {
            EXPECT_EQ(spent->hp, 0);
        }
        a.run(5);
        EXPECT_FALSE(a.e.get(h));
        EXPECT_EQ(tally(a), c.counted);
        EXPECT_EQ(a.e.count<obj_Enemy_Bullet1>(), c.extra_shots);
        EXPECT_EQ(a.e.count<obj_Explosion1>(), 1);
    }
}

TEST(OneHitKinds, DieToAShotOfAnyWeaponLevel) {
    for (double level : {-1.0, 0.0, 3.0, 5.0, 9.0, 11.0, 12.0, 13.0})
        for (bool rises : {false, true}) {
            SCOPED_TRACE(std::string(rises ? "obj_Enemy1prim" : "obj_Enemy1") + " level " +
                         std::to_string(level));
            test::Arena a;
            a.ctl().bullet = level;
            rt::Instance& e = rises
                                  ? static_cast<rt::Instance&>(a.e.create<obj_Enemy1prim>(256, 300))
                                  : a.e.create<obj_Enemy1>(256, 300);
            const rt::Handle h = e.handle();
            a.e.create<obj_Player_Bullet>(256, 300);
            a.run(1);
            EXPECT_FALSE(a.e.get(h));
            EXPECT_EQ(a.e.count<obj_Player_Bullet>(), 0);
            EXPECT_EQ(tally(a), (Tally{5, 1, 1}));
        }
    // Side shots too, with the level they carry.
    test::Arena a;
    a.ctl().bullet = 12;
    const rt::Handle h = a.e.create<obj_Enemy1>(256, 300).handle();
    a.e.create<obj_bullet445>(256, 300);
    a.run(1);
    EXPECT_FALSE(a.e.get(h));
    EXPECT_EQ(tally(a), (Tally{5, 1, 1}));
}

} // namespace
