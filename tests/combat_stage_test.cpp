// A stage room with a schedule of its own: its enemies are shot down, bombed
// and rammed, and the plane is lost.
#include "combat_harness.hpp"

#include "game/spawn.hpp"
#include "stages/stages.hpp"

#include <gtest/gtest.h>

namespace {

using namespace game;
using stages::Kind;

rt::Timeline combat_schedule() {
    // Looks the plane up when the moment fires, so the enemy lands right on it; a plane must still
    // exist then.
    auto at_plane = [](rt::Instance& driver, Kind kind) {
        rt::Engine& e = driver.engine();
        const obj_MyPlane* p = e.first<obj_MyPlane>();
        create_enemy(e, kind, p->x, p->y);
    };
    rt::Timeline tl;
    tl.name = "test_combat";
    tl.moments.push_back(
        {10, [](rt::Instance& d) { create_enemy(d.engine(), Kind::e1, 256, -65); }});
    tl.moments.push_back({150, [](rt::Instance& d) {
                              for (double y : {100, 200, 300})
                                  create_enemy(d.engine(), Kind::e6, 256, y);
                          }});
    // at_plane is captured by value because the moments outlive this function.
    tl.moments.push_back({250, [at_plane](rt::Instance& d) { at_plane(d, Kind::e2); }});
    tl.moments.push_back({300, [at_plane](rt::Instance& d) { at_plane(d, Kind::e1); }});
    return tl;
}

// The run lengths are tied to the schedule's moments, so changing one means recounting the other.
TEST(CombatStage, EnemiesAreShotDownBombedAndRammedAndThePlaneIsLost) {
    test::Game g;
    g.boot_past_load();
    g.ctl().stage = 3;
    g.ctl().magie = 1;
    // Registered under the number of the stage set above, before the room is entered.
    g.e.add_timeline(stages::schedule_number(3), combat_schedule());
    g.enter("lv1");
    auto* plane = g.e.first<obj_MyPlane>();
    ASSERT_NE(plane, nullptr);
    auto tally = [&] { return std::vector<double>{g.e.score, g.ctl().kils, g.ctl().expr}; };

    g.touch(plane->x, plane->y + 128); // fire without moving
    g.run(140);
    EXPECT_EQ(tally(), (std::vector<double>{5, 1, 1})); // shot down
    g.lift();
    // 140 + 11 = 151 frames, just past moment 150, so the three e6 enemies exist before the bomb.
    g.run(11);
    g.touch(386, 664); // the bomb key
    g.run(3);
    g.lift();
    g.run(80);
    EXPECT_EQ(g.e.count<obj_enemy6>(), 0);
    EXPECT_EQ(tally(), (std::vector<double>{5 + 3 * 30, 4, 4})); // bombed
    EXPECT_EQ(g.ctl().magie, 0);
    // A leftover shot could otherwise disturb the hit point counts below.
    g.e.destroy_all<obj_bullet_nou>(); // what the bombed enemies fired meanwhile
    g.ctl().hp = 4;
    // 151 + 3 + 80 + 20 = 254 frames, past the ram at 250. It adds a kill but no score or
    // experience.
    g.run(20);
    EXPECT_EQ(tally(), (std::vector<double>{95, 5, 4})); // rammed
    EXPECT_EQ(g.ctl().hp, 3);

    // With one hit point left, the ram at 300 is fatal; 50 more frames reach 304.
    g.ctl().hp = 1;
    g.run(50);
    EXPECT_EQ(g.ctl().hp, 0);
    EXPECT_EQ(g.e.count<obj_MyPlane>(), 0);
    EXPECT_EQ(g.e.count<obj_Explosion2>(), 1);
    g.run(60);
    EXPECT_EQ(g.e.count<obj_gameO>(), 1);
}

} // namespace
