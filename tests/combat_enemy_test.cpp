// The enemy kinds: flight and removal, fire, damage and the hurt window, and
// every kill path with what it counts.
#include "combat_harness.hpp"
#include "screens_harness.hpp"

#include "game/spawn.hpp"
#include "stages/kind.hpp"
#include "stages/moment.hpp"

#include <gtest/gtest.h>

namespace {

using namespace game;
using stages::Kind;

// The three counters a kill may raise, compared as one value, so that a test which expects {0, 1,
// 0} also fails on a stray point or a second kill.
struct Tally {
    double score, kils, expr;
    bool operator==(const Tally&) const = default;
};
// GoogleTest prints a Tally through this when a comparison fails; it has to stay in Tally's own
// namespace for the lookup to find it.
std::ostream& operator<<(std::ostream& os, const Tally& t) {
    return os << "score " << t.score << " kils " << t.kils << " expr " << t.expr;
}
// The score is the engine's and the other two belong to the control object; all are read as they
// stand after the last frame run.
Tally tally(test::Arena& a) {
    return {a.e.score, a.ctl().kils, a.ctl().expr};
}

// A player shot placed on the enemy, so that the two touch in the next frame.
template <class Shot = obj_Player_Bullet> void shoot(test::Arena& a, const rt::Instance& target) {
    a.e.create<Shot>(target.x, target.y);
}

// The kind table, row by row: type, speed, hit points, kill score, and what a
// level-11 shot does (only the one-hit kinds and obj_enemy5's two fall to it
// in the contact; the others lose 4 hit points).
TEST(EnemyKinds, EachKindFliesFromItsEdgeWithItsHitPointsAndIsWorthItsScore) {
    // One row per kind. hp doubles as a switch: 0 stands for a type that does not derive from
    // HitPointEnemy, and the cast below has to agree with it.
    struct Case {
        Kind kind;
        const char* type;
        double vspeed, hp, score; // hp 0: a one-hit kind
        bool falls_to_level_11;
    };
    for (Case c : {Case{Kind::e1, "obj_Enemy1", 4, 0, 5, true},
                   Case{Kind::e1p, "obj_Enemy1prim", -4, 0, 5, true},
                   Case{Kind::e2, "obj_Enemy2", 4, 2, 10, false},
                   Case{Kind::e3, "obj_Enemy3", 4, 3, 15, false},
                   Case{Kind::e3p, "obj_enemy3prim", -4, 3, 15, false},
                   Case{Kind::e4, "obj_Enemy4", -4, 2, 10, false},
                   Case{Kind::e5, "obj_enemy5", 4, 4, 20, true},
                   Case{Kind::e5p, "obj_enemy5prim", -4, 4, 20, true},
                   Case{Kind::e6, "obj_enemy6", 4, 6, 30, false},
                   Case{Kind::e6p, "obj_enemy6prim", -4, 6, 30, false},
                   Case{Kind::e7, "obj_enemy7", 4, 8, 35, false},
                   Case{Kind::e8, "obj_enemy8", 4, 8, 35, false},
                   Case{Kind::e8p, "obj_enemy8prim", -4, 8, 35, false},
                   Case{Kind::boss, "obj_enemy_boss", 4, 12, 40, false}}) {
        SCOPED_TRACE(c.type);
        {
            test::Arena a;
            rt::Instance& made = create_enemy(a.e, c.kind, 256, 400);
            const rt::Handle h = made.handle();
            EXPECT_STREQ(made.type().name, c.type);
            const auto* with_hp = dynamic_cast<HitPointEnemy*>(&made);
            ASSERT_EQ(with_hp != nullptr, c.hp > 0);
            if (with_hp) {
                EXPECT_EQ(with_hp->hp, c.hp);
                EXPECT_EQ(with_hp->hurt, 0);
            }
            a.run(1);
            EXPECT_EQ(made.y, 400 + c.vspeed);
            // A bomb shard kills at any time: the kill score, one kill, one
            // experience, and an explosion where the enemy is.
            a.e.create<obj_special>(made.x, made.y);
            a.run(1);
            EXPECT_FALSE(a.e.get(h));
            EXPECT_EQ(tally(a), (Tally{c.score, 1, 1}));
            auto blasts = test::all_of<obj_Explosion1>(a.e);
            ASSERT_EQ(blasts.size(), 1u);
            EXPECT_EQ(blasts[0]->xstart, 256);
            // The blast starts two steps from 400, since the enemy moves again before the shard's
            // contact counts: 408 for a falling kind, 392 for a rising one.
            EXPECT_EQ(blasts[0]->ystart, 400 + 2 * c.vspeed);
        }
        test::Arena a;
        a.ctl().bullet = 11;
        rt::Instance& made = create_enemy(a.e, c.kind, 256, 300);
        const rt::Handle h = made.handle();
        shoot(a, made);
        a.run(1);
        EXPECT_EQ(!a.e.get(h), c.falls_to_level_11);
        EXPECT_EQ(tally(a), c.falls_to_level_11 ? (Tally{c.score, 1, 1}) : (Tally{0, 0, 0}));
        if (!c.falls_to_level_11) {
            // Hit points are not held at zero: obj_Enemy2 goes from 2 to -2 here, and the
            // reference stays valid because removal waits for the enemy's next step.
            EXPECT_EQ(static_cast<HitPointEnemy&>(made).hp, c.hp - 4);
        }
    }
}

// obj_Enemy4 takes its direction from the height it is created at, so the same kind serves both
// edges; 704 + 65 is below the room and -65 above it.
TEST(EnemyKinds, ObjEnemy4FliesInFromTheEdgeItIsCreatedAt) {
    test::Arena a;
    auto& rising = static_cast<HitPointEnemy&>(create_enemy(a.e, Kind::e4, 100, 704 + 65));
    auto& falling = create_enemy(a.e, Kind::e4, 300, -65);
    EXPECT_EQ(rising.vspeed(), -4);
    EXPECT_EQ(falling.vspeed(), 4);
    EXPECT_EQ(rising.hp, 2);
    const rt::Handle up = rising.handle(), down = falling.handle();
    a.run(202); // up at 769 - 4 * 202 = -39, down long past the bottom
    EXPECT_TRUE(a.e.get(up));
    EXPECT_FALSE(a.e.get(down));
    // Frame 203 still finds the enemy at -39, short of the line at -40, and moves it to -43; frame
    // 204 finds it past the line and removes it.
    a.run(2);
    EXPECT_FALSE(a.e.get(up));
    EXPECT_EQ(tally(a), (Tally{0, 0, 0}));
    // The lower half starts at the middle row.
    EXPECT_EQ(create_enemy(a.e, Kind::e4, 100, 352).vspeed(), -4);
    EXPECT_EQ(create_enemy(a.e, Kind::e4, 100, 351.5).vspeed(), 4);
}

// The schedules and the enemies agree on the edges: each kind, made on the
// spawn line a pick puts it on, flies into the room and is still there when
// it has crossed it.
TEST(EnemyKinds, EachKindMadeOnItsSpawnLineFliesAcrossTheRoom) {
    // Walks the enumerators by value from 0 up to Kind::boss, so a kind declared after boss would
    // not be tried until this bound moves.
    for (int k = 0; k <= static_cast<int>(Kind::boss); ++k) {
        const Kind kind = static_cast<Kind>(k);
        SCOPED_TRACE(std::string(stages::short_name(kind)));
        const bool below = stages::entry_edge(kind) == stages::Edge::bottom;
        test::Arena a;
        const double line =
            below ? 704 + stages::SpawnArea::kBelowBottom : stages::SpawnArea::kTopY;
        rt::Instance& made = create_enemy(a.e, kind, 256, line);
        const rt::Handle h = made.handle();
        EXPECT_EQ(made.vspeed(), below ? -4 : 4);
        a.run(160); // 640 pixels: past the middle of the room from either line
        ASSERT_TRUE(a.e.get(h));
        EXPECT_TRUE(below ? made.y < 352 : made.y > 352) << made.y;
    }
}

TEST(EnemyKinds, RemovalLinesAreStrictAndCountNothing) {
    struct Case {
        Kind kind;
        double y;
        int steps_survived;
    };
    // The line is tested before the move. From 700 obj_Enemy1 goes to 704, which is not past 704,
    // then to 708, and the third step removes it: two steps survived.
    for (Case c : {Case{Kind::e1, 704, 1}, Case{Kind::e1, 704.5, 0}, Case{Kind::e6, 704, 1},
                   Case{Kind::e6, 705, 0}, Case{Kind::e1p, -40, 1}, Case{Kind::e1p, -40.5, 0},
                   Case{Kind::e6p, -40, 1}, Case{Kind::e6p, -41, 0}, Case{Kind::e1, 700, 2}}) {
        test::Arena a;
        const rt::Handle h = create_enemy(a.e, c.kind, 256, c.y).handle();
        a.run(c.steps_survived);
        EXPECT_TRUE(a.e.get(h)) << int(c.kind) << " at " << c.y;
        a.run(1);
        EXPECT_FALSE(a.e.get(h)) << int(c.kind) << " at " << c.y;
        EXPECT_EQ(tally(a), (Tally{0, 0, 0}));
        EXPECT_EQ(a.played("snd_Explosion1"), 0);
    }
}

TEST(EnemyKinds, AnEnemySpentAsItCrossesItsLineStillCountsItsKill) {
    test::Arena a;
    // From 701 one step of 4 takes it to 705, so in the next step both the spent hit points and
    // the line at 704 call for its removal.
    auto& e = a.e.create<obj_Enemy2>(256, 701);
    const rt::Handle h = e.handle();
    e.hp = 1;
    a.e.create<obj_Player_Bullet>(256, 705); // meets it at y 705, past the line
    a.run(1);
    EXPECT_EQ(e.hp, 0);
    a.run(1); // the step that removes it also counts the kill
    EXPECT_FALSE(a.e.get(h));
    EXPECT_EQ(tally(a), (Tally{10, 1, 1}));
    EXPECT_EQ(a.e.count<obj_Explosion1>(), 1);
}

TEST(EnemyFire, EachKindFiresItsShotFromOneToNinetyOneFramesOnThenEveryPeriod) {
    struct Case {
        Kind kind;
        const char* shot;
        int period;
    };
    for (Case c :
         {Case{Kind::e2, "obj_Enemy_Bullet1", 90}, Case{Kind::e3, "obj_bullet_nou", 120},
          Case{Kind::e3p, "obj_bullet_nou", 120}, Case{Kind::e4, "obj_bullet_nou", 90},
          Case{Kind::e5, "obj_Enemy_Bullet1", 120}, Case{Kind::e5p, "obj_bullet_nou", 120},
          Case{Kind::e6, "obj_bullet_nou", 120}, Case{Kind::e6p, "obj_bullet_nou", 120},
          Case{Kind::e7, "obj_Enemy_Bullet1", 90}, Case{Kind::e8, "obj_Enemy_Bullet2", 120},
          Case{Kind::e8p, "obj_Enemy_Bullet2", 120}}) {
        for (std::uint64_t seed : {1, 2, 3}) {
            test::Arena a;
            a.e.seed(seed);
            rt::Instance& enemy = create_enemy(a.e, c.kind, 256, 300);
            enemy.set_vspeed(0); // keep it in the room
            std::vector<int> fired;
            std::size_t seen = 0;
            // Long enough for three shots even when the first comes at frame 91: with a period of
            // 90 the third is then at 91 + 180 = 271, the last frame run.
            for (int t = 1; t <= 91 + 2 * c.period; ++t) {
                a.run(1);
                auto shots =
                    test::all_of<obj_Enemy_Bullet1, obj_bullet_nou, obj_Enemy_Bullet2>(a.e);
                if (shots.size() > seen) {
                    fired.push_back(t);
                    EXPECT_STREQ(shots.back()->type().name, c.shot);
                    EXPECT_EQ(shots.back()->xstart, 256);
                }
                // Follows the count down as well as up: if it kept the highest count, a shot
                // leaving the room would hide the next one fired.
                seen = shots.size();
            }
            ASSERT_EQ(fired.size(), 3u) << c.shot << " seed " << seed;
            EXPECT_GE(fired[0], 1);
            EXPECT_LE(fired[0], 91);
            EXPECT_EQ(fired[1] - fired[0], c.period) << int(c.kind);
            EXPECT_EQ(fired[2] - fired[1], c.period) << int(c.kind);
        }
    }
}

// The first shot's delay, 1 + r with r drawn in [0, 90), over many enemies
// and seeds: never outside frames 1 to 91, and both ends reached.
TEST(EnemyFire, TheFirstShotsDelaySpansItsWholeRange) {
    int earliest = 1000, latest = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        test::Arena a;
        a.e.seed(seed);
        constexpr int kEnemies = 60;
        // Each enemy has its own column, from x 10 to 482, and stands still, so a shot can be
        // traced back to the one that fired it.
        for (int i = 0; i < kEnemies; ++i)
            a.e.create<obj_Enemy2>(10 + 8 * i, 300).set_vspeed(0);
        std::vector<int> first(kEnemies, 0);
        for (int t = 1; t <= 95; ++t) {
            a.run(1);
            for (rt::Instance* s : test::all_of<obj_Enemy_Bullet1>(a.e)) {
                // Undoes the spacing: a shot that began at x 26 belongs to enemy (26 - 10) / 8 =
                // 2. This holds while a shot starts at its enemy's own x.
                int& f = first[static_cast<std::size_t>((s->xstart - 10) / 8)];
                // A shot is seen again in later frames, and an early firer may shoot twice by
                // frame 95, so only the first sighting is kept.
                if (f == 0) f = t;
            }
        }
        for (int f : first) {
            ASSERT_GE(f, 1) << "seed " << seed; // 0: never fired
            EXPECT_LE(f, 91) << "seed " << seed;
            earliest = std::min(earliest, f);
            latest = std::max(latest, f);
        }
    }
    // 480 draws are very likely but not certain to hit both extremes, so each end is given two
    // frames of slack: 3 for 1, and 89 for 91.
    EXPECT_LE(earliest, 3);
    EXPECT_GE(latest, 89);
}

TEST(EnemyFire, TheBossFiresTwoAimedShotsSixteenPixelsEitherSideEveryPeriod) {
    test::Arena a;
    auto& boss = a.e.create<obj_enemy_boss>(256, 300);
    boss.set_vspeed(0);
    std::vector<int> fired;
    std::size_t seen = 0;
    for (int t = 1; t <= 91 + 2 * 120; ++t) {
        a.run(1);
        auto shots = test::all_of<obj_bullet_nou>(a.e);
        // No volley in this frame. Here seen moves only when a volley is recorded, so a drop in
        // the count would fail the pair check below.
        if (shots.size() == seen) continue;
        fired.push_back(t);
        ASSERT_EQ(shots.size(), seen + 2) << "frame " << t;
        EXPECT_EQ(shots[seen]->xstart, 256 + 16);
        EXPECT_EQ(shots[seen + 1]->xstart, 256 - 16);
        EXPECT_EQ(shots[seen]->ystart, 300);
        EXPECT_EQ(shots[seen + 1]->ystart, 300);
        seen = shots.size();
    }
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_LE(fired[0], 91);
    EXPECT_EQ(fired[1] - fired[0], 120);
    EXPECT_EQ(fired[2] - fired[1], 120);
}

TEST(EnemyDamage, AShotsWeaponLevelSetsTheHitPointsItTakes) {
    struct Case {
        double level, damage;
    };
    // The rows sit on both sides of each step in the damage: 4 and 5, 8 and 9, 10 and 11, 12 and
    // 13. Level -1 still takes 1, level 13 nothing.
    for (Case c : {Case{-1, 1}, Case{0, 1}, Case{4, 1}, Case{5, 2}, Case{8, 2}, Case{9, 3},
                   Case{10, 3}, Case{11, 4}, Case{12, 4}, Case{13, 0}}) {
        test::Arena a;
        a.ctl().bullet = c.level;
        // Six hit points outlast the strongest hit, 4, so the enemy is still there to be read
        // after every row.
        auto& e = a.e.create<obj_enemy6>(256, 300);
        shoot(a, e);
        a.run(1);
        EXPECT_EQ(a.e.count<obj_Player_Bullet>(), 0) << "level " << c.level; // spent in any case
        EXPECT_EQ(e.hp, 6 - c.damage) << "level " << c.level;
        // A shot that takes nothing opens no hurt window and makes no sound, though it is spent.
        EXPECT_EQ(e.hurt, c.damage > 0 ? 1 : 0) << "level " << c.level;
        EXPECT_EQ(a.played("snd_Explosion1"), c.damage > 0 ? 1 : 0) << "level " << c.level;
    }
}

TEST(EnemyDamage, ObjEnemy3IgnoresShotsForFifteenFramesAfterAHit) {
    test::Arena a;
    auto& e = a.e.create<obj_Enemy3>(256, 100);
    shoot(a, e);
    a.run(1); // frame H
    EXPECT_EQ(e.hp, 2);
    std::vector<double> hp;
    for (int k = 1; k <= 15; ++k) {
        // Two shots fall inside the window, one of them in its last frame, and the third is the
        // first that can count. Each is placed where the enemy has moved to by then.
        if (k == 10 || k == 14 || k == 15) shoot(a, e);
        a.run(1);
        hp.push_back(e.hp);
        if (k < 15) {
            EXPECT_EQ(e.image_alpha, (k >= 5 && k <= 9) ? 0.3 : 1.0) << "H+" << k;
        }
    }
    std::vector<double> expected(14, 2.0);
    expected.push_back(1); // the shot 15 frames after the hit
    EXPECT_EQ(hp, expected);
    EXPECT_EQ(a.e.count<obj_Player_Bullet>(), 0); // the shots in the window were spent
    // Only the two hits that took a hit point are heard; the shots spent in the window are silent.
    EXPECT_EQ(a.played("snd_Explosion1"), 2);

    // Left alone, the window closes at its 15th frame and the enemy stays at
    // full opacity from the 10th on, drawn so.
    auto& calm = a.e.create<obj_enemy3prim>(256, 600);
    calm.set_vspeed(0);
    shoot(a, calm);
    a.run(1);
    for (int k = 1; k <= 25; ++k) {
        a.run(1);
        EXPECT_EQ(calm.hurt, k < 15 ? 1 : 0) << "H+" << k;
        const double alpha = (k >= 5 && k <= 9) ? 0.3 : 1.0;
        EXPECT_EQ(calm.image_alpha, alpha) << "H+" << k;
        const auto drawn = test::drawn(a, "spr_enemy3prim");
        ASSERT_EQ(drawn.size(), 1u) << "H+" << k;
        EXPECT_EQ(drawn[0].alpha, alpha) << "H+" << k;
    }
}

TEST(EnemyDamage, TheBossFallsToThreeLevelTwelveHitsFifteenFramesApart) {
    test::Arena a;
    a.ctl().bullet = 12;
    auto& boss = a.e.create<obj_enemy_boss>(256, 100);
    const rt::Handle h = boss.handle();
    std::vector<double> hp;
    // The three counted hits are at 0, 15 and 30, so 12 hit points go to 8, 4 and 0; the extra one
    // at 5 falls in the window and leaves 8.
    for (int t = 0; t <= 30; ++t) {
        // Side shots count as player shots, with the level they carry.
        if (t == 0) shoot(a, boss);
        if (t == 5) shoot<obj_bullet445>(a, boss); // inside the hurt window: spent
        if (t == 15) shoot<obj_bullet444>(a, boss);
        if (t == 30) shoot<obj_bullet441>(a, boss);
        a.run(1);
        if (t == 0 || t == 5 || t == 15 || t == 30) hp.push_back(boss.hp);
    }
    EXPECT_EQ(hp, (std::vector<double>{8, 8, 4, 0}));
    EXPECT_TRUE(test::player_shots(a.e).empty());
    EXPECT_TRUE(a.e.get(h)); // until its next step
    // Reaching zero hit points counts nothing yet: score, kill and experience come with the
    // removal, one step later.
    EXPECT_EQ(tally(a), (Tally{0, 0, 0}));
    a.run(1);
    EXPECT_FALSE(a.e.get(h));
    EXPECT_EQ(tally(a), (Tally{40, 1, 1}));
    EXPECT_EQ(a.e.count<obj_Explosion1>(), 1);
}

TEST(EnemyDamage, ObjEnemy5FallsInTheContactToWeaponLevelsElevenAndTwelve) {
    struct Case {
        double level, hp_left; // -1: destroyed in the contact
    };
    // obj_enemy5 starts with 4. Level 10 takes 3 and leaves 1, level 13 takes nothing, and levels
    // 11 and 12 skip the count and destroy it at once.
    for (Case c : {Case{10, 1}, Case{11, -1}, Case{12, -1}, Case{13, 4}}) {
        for (Kind kind : {Kind::e5, Kind::e5p}) {
            SCOPED_TRACE("kind " + std::to_string(int(kind)) + " level " + std::to_string(c.level));
            test::Arena a;
            a.ctl().bullet = c.level;
            rt::Instance& e = create_enemy(a.e, kind, 256, 300);
            const rt::Handle h = e.handle();
            shoot(a, e);
            a.run(1);
            const bool falls = c.hp_left < 0;
            EXPECT_EQ(!a.e.get(h), falls);
            EXPECT_EQ(tally(a), falls ? (Tally{20, 1, 1}) : (Tally{0, 0, 0}));
            // The explosion's sound on a fall, not a hit's; a hit's on damage.
            EXPECT_EQ(a.played("snd_Explosion1"), c.hp_left == 4 ? 0 : 1);
            EXPECT_EQ(a.e.count<obj_Explosion1>(), falls ? 1 : 0);
            if (!falls) {
                EXPECT_EQ(static_cast<HitPointEnemy&>(e).hp, c.hp_left);
            }
        }
    }
}

TEST(EnemyDamage, ObjEnemy5NeedsFourHitsBelowLevelElevenAndIgnoresOneWhileHurt) {
    test::Arena a;
    a.ctl().bullet = 4;
    auto& e = a.e.create<obj_enemy5>(256, 100);
    const rt::Handle h = e.handle();
    // Running 15 frames puts each next contact exactly 15 frames after the last, the first moment
    // a hit counts again. Three hits of 1 leave 1 of 4.
    for (int hit = 0; hit < 3; ++hit) {
        shoot(a, e);
        a.run(15);
    }
    shoot(a, e);
    a.run(1);
    EXPECT_EQ(e.hp, 0);
    EXPECT_EQ(tally(a), (Tally{0, 0, 0}));
    a.run(1);
    EXPECT_FALSE(a.e.get(h));
    EXPECT_EQ(tally(a), (Tally{20, 1, 1}));

    // A level-11 shot in the hurt window is spent like any other.
    auto& hurt = a.e.create<obj_enemy5>(256, 100);
    // This shot is made at level 4 and takes one point; the level is raised only for the second
    // shot, which meets an open window.
    shoot(a, hurt);
    a.run(1);
    a.ctl().bullet = 11;
    shoot(a, hurt);
    a.run(1);
    // Three points and an unchanged tally show that the hurt window is tested ahead of the
    // level-11 rule.
    EXPECT_EQ(hurt.hp, 3);
    EXPECT_EQ(tally(a), (Tally{20, 1, 1}));
}

TEST(EnemyContacts, OneShotTouchingTwoEnemiesIsSpentOnTheFirst) {
    test::Arena a;
    // Both enemies stand on the same point, so creation order is what tells them apart: the first
    // drops to 5 and the second keeps 6.
    auto& first = a.e.create<obj_enemy6>(256, 300);
    auto& second = a.e.create<obj_enemy6>(256, 300);
    const rt::Handle one_hit_a = a.e.create<obj_Enemy1>(100, 300).handle();
    const rt::Handle one_hit_b = a.e.create<obj_Enemy1>(100, 300).handle();
    a.e.create<obj_Player_Bullet>(256, 300);
    a.e.create<obj_Player_Bullet>(100, 300);
    a.run(1);
    EXPECT_EQ(first.hp, 5);
    EXPECT_EQ(second.hp, 6);
    EXPECT_FALSE(a.e.get(one_hit_a));
    EXPECT_TRUE(a.e.get(one_hit_b));
    EXPECT_EQ(a.e.count<obj_Player_Bullet>(), 0);
    EXPECT_EQ(tally(a), (Tally{5, 1, 1}));
}

TEST(EnemyContacts, AShardDestroysEveryEnemyOnItsWayAndFliesOn) {
    test::Arena a;
    auto& hurt = a.e.create<obj_enemy8>(256, 200);
    a.e.create<obj_Enemy1prim>(256, 260).set_vspeed(0);
    a.e.create<obj_enemy6>(256, 120).set_vspeed(0);
    hurt.set_vspeed(0);
    shoot(a, hurt);
    a.run(1);
    ASSERT_EQ(hurt.hurt, 1);
    const rt::Handle shard = a.e.create<obj_special>(256, 400).handle();
    a.run(40);
    EXPECT_EQ(a.e.count<obj_enemy8>() + a.e.count<obj_Enemy1prim>() + a.e.count<obj_enemy6>(), 0);
    EXPECT_TRUE(a.e.get(shard));
    EXPECT_EQ(tally(a), (Tally{35 + 5 + 30, 3, 3}));
    a.run(20);
    EXPECT_FALSE(a.e.get(shard)); // only once it has left the room
}

TEST(EnemyContacts, AnEnemyCountsOneKillWhateverTouchesItInOneFrame) {
    test::Arena a;
    a.ctl().bullet = 5; // two hit points: all of obj_Enemy2's
    a.e.create<obj_Enemy2>(256, 300);
    a.e.create<obj_Player_Bullet>(256, 300);
    a.e.create<obj_special>(256, 300);
    a.e.create<obj_Player_Bullet>(256, 300);
    // The two extra frames give a second kill time to show, since hit points run out in one frame
    // and are counted in the next.
    a.run(3);
    EXPECT_EQ(a.e.count<obj_Enemy2>(), 0);
    EXPECT_EQ(tally(a), (Tally{10, 1, 1}));
    EXPECT_EQ(a.e.count<obj_Explosion1>(), 1);
}

TEST(EnemyContacts, RammingCountsOneKillAndNoScoreAndCostsThePlaneAHitPoint) {
    // Both sides act whichever of the two was made first.
    for (bool plane_first : {true, false})
        for (Kind kind : {Kind::e1, Kind::e8p}) {
            SCOPED_TRACE(std::string(plane_first ? "plane first, kind " : "enemy first, kind ") +
                         std::to_string(int(kind)));
            test::Arena a;
            // The pointer stays null when the enemy has to be made first, and the plane is then
            // made after it; creation order is the thing under test.
            game::obj_MyPlane* p = plane_first ? &a.plane(256, 560) : nullptr;
            const rt::Handle h = create_enemy(a.e, kind, 256, 560).handle();
            if (!p) p = &a.plane(256, 560);
            a.run(1);
            EXPECT_FALSE(a.e.get(h));
            // A ram is a kill with neither score nor experience, whatever the kind is worth by
            // other means.
            EXPECT_EQ(tally(a), (Tally{0, 1, 0}));
            EXPECT_EQ(a.ctl().hp, 3);
            EXPECT_EQ(a.e.count<obj_Explosion1>(), 1);
            // While invulnerable the plane loses nothing, and the kill still counts.
            create_enemy(a.e, kind, p->x, p->y);
            a.run(1);
            EXPECT_EQ(tally(a), (Tally{0, 2, 0}));
            EXPECT_EQ(a.ctl().hp, 3);
        }
}

} // namespace
