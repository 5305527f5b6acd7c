// The player's plane: volleys, steering, the bomb key, hits and its loss.
#include "combat_harness.hpp"
#include "screens_harness.hpp"

#include "game/room_names.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace game;

TEST(PlaneVolleys, FifteenFramesApartWhileTheFingerIsDown) {
    test::Arena a;
    auto& p = a.plane();
    a.hold_on(p);
    const auto start = a.now() + 1;
    std::vector<std::uint64_t> volleys;
    int seen = 0;
    // Runs frames and notes each one in which the count of shots grew. seen lives outside the
    // lambda, so a later call goes on from the earlier count and does not record old shots again.
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            a.run(1);
            const int n = a.e.count<obj_Player_Bullet>();
            if (n > seen) volleys.push_back(a.now() - start);
            seen = n;
        }
    };
    watch(31);
    EXPECT_EQ(volleys, (std::vector<std::uint64_t>{0, 15, 30}));
    // A press while the plane is not ready yet waits for the volley period.
    a.lift();
    watch(2);
    // Down again at frame 33, between volleys: the last came at 30, so the next is due at 45, the
    // 13th of the 14 frames run here.
    a.hold_on(p);
    watch(14);
    EXPECT_EQ(volleys, (std::vector<std::uint64_t>{0, 15, 30, 45}));
}

TEST(PlaneVolleys, EachWeaponLevelFiresItsShotsInOrder) {
    // A shot by type and by offset from the plane's position, so that the rows need no room
    // coordinates.
    struct Made {
        std::string type;
        double dx, dy;
        bool operator==(const Made&) const = default;
    };
    const std::vector<Made> main{{"obj_Player_Bullet", 0, 0}};
    const std::vector<Made> three{
        {"obj_Player_Bullet", -12, 0}, {"obj_Player_Bullet", 0, -4}, {"obj_Player_Bullet", 12, 0}};
    // The position in this list is the weapon level, so a row put in or left out shifts every
    // level after it. Order inside a row is creation order.
    const std::vector<std::vector<Made>> volleys{
        main,
        main,
        main,
        main,
        {{"obj_Player_Bullet", 0, 0}, {"obj_bullet2", 0, 0}},
        main,
        {{"obj_Player_Bullet", -8, 0}, {"obj_Player_Bullet", 8, 0}},
        {{"obj_Player_Bullet", 0, 0}, {"obj_bullet22", 0, 0}},
        three,
        three,
        {{"obj_bullet33", -8, 0}, {"obj_Player_Bullet", 0, -4}, {"obj_bullet333", 8, 0}},
        {{"obj_bullet441", 0, 0}, {"obj_Player_Bullet", 0, 0}, {"obj_bullet442", 0, 0}},
        {{"obj_bullet441", 0, 0},
         {"obj_bullet444", 0, 0},
         {"obj_Player_Bullet", 0, 0},
         {"obj_bullet442", 0, 0},
         {"obj_bullet445", 0, 0}},
        {}, // level 13: nothing, and the plane stays ready
    };
    for (int level = 0; level < static_cast<int>(volleys.size()); ++level) {
        test::Arena a;
        a.ctl().bullet = level;
        auto& p = a.plane(200, 500);
        a.run(1); // the plane takes the weapon level in its step
        a.hold_on(p);
        a.run(1);
        std::vector<Made> made;
        for (rt::Instance* s : test::player_shots(a.e))
            made.push_back({s->type().name, s->xstart - 200, s->ystart - 500});
        EXPECT_EQ(made, volleys[level]) << "level " << level;
        EXPECT_EQ(p.can_shoot, level <= 12 ? 0 : 1) << "level " << level;
    }
    // 2.5 shows that the level is compared as it stands: cut down to 2, it would fire.
    for (double level : {-1.0, 2.5}) { // not a weapon level either
        test::Arena a;
        a.ctl().bullet = level;
        auto& p = a.plane(200, 500);
        a.run(1);
        a.hold_on(p);
        a.run(1);
        EXPECT_TRUE(test::player_shots(a.e).empty()) << "level " << level;
        EXPECT_EQ(p.can_shoot, 1) << "level " << level;
    }
}

TEST(PlaneVolleys, LevelTwoAddsASecondShotThreeFramesLaterFromWhereThePlaneThenIs) {
    test::Arena a;
    a.ctl().bullet = 2;
    auto& p = a.plane(256, 560);
    a.run(1);
    // The marker stands 128 pixels above the finger, so this puts it level with the plane, 156
    // pixels to its left: 26 steps, more than the 19 frames run.
    a.touch(100, 560 + 128); // steers left, 6 pixels a frame
    std::vector<int> counts;
    for (int i = 0; i < 19; ++i) {
        a.run(1);
        counts.push_back(a.e.count<obj_Player_Bullet>());
    }
    // Volleys come at 0 and 15, and each adds its second shot three frames on, at 3 and 18.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 4}));
    auto shots = test::all_of<obj_Player_Bullet>(a.e);
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(shots[0]->xstart, 256);
    EXPECT_EQ(shots[1]->xstart, 256 - 3 * 6); // moved in the three steps between
    EXPECT_EQ(shots[1]->ystart, 560);
    (void)p;
}

TEST(PlaneVolleys, LevelThreeShotsAlternateSidesFromThePlanesCreation) {
    test::Arena a;
    a.ctl().bullet = 3;
    auto& p = a.plane();
    a.run(1);
    a.hold_on(p);
    a.run(1);
    // A new shot moves at 80 degrees first, then takes the plane's side.
    auto* first = a.e.first<obj_Player_Bullet>();
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->x - first->xstart, 8 * std::cos(80 * M_PI / 180), 1e-9);
    EXPECT_EQ(p.stanga, 1);
    a.run(40);
    auto shots = test::all_of<obj_Player_Bullet>(a.e);
    ASSERT_EQ(shots.size(), 3u);
    const double directions[] = {100, 80, 100};
    const int frames[] = {3, 2, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(shots[i]->direction(), directions[i], 1e-9) << i;
        EXPECT_EQ(shots[i]->image_index, frames[i]) << i;
    }
}

TEST(PlaneVolleys, AVolleyInThePlanesFirstFrameUsesWeaponLevelZero) {
    test::Arena a;
    a.ctl().bullet = 12;
    auto& p = a.plane();
    a.hold_on(p);
    a.run(1);
    auto shots = test::player_shots(a.e);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_STREQ(shots[0]->type().name, "obj_Player_Bullet");
    // The next volley comes 15 frames after the first, by now at level 12: its five shots and the
    // first one make 6.
    a.run(15);
    EXPECT_EQ(test::player_shots(a.e).size(), 6u);
}

TEST(PlaneSteering, ClosesOnTheMarkerByItsPlaneTypesStep) {
    struct Case {
        double ship;
        double step;
        const char* sprite;
    };
    // The last row is a type the plane does not know: it keeps the sprite it is created with and
    // stays where it is, though the marker is made.
    for (Case c : {Case{1, 6, "spr_MyPlane"}, Case{2, 8, "spr_my2"}, Case{3, 10, "spr_my3"},
                   Case{4, 0, "spr_MyPlane"}}) {
        test::Arena a;
        a.ctl().ship = c.ship;
        auto& p = a.plane(256, 560);
        a.touch(256, 400);
        a.run(1);
        ASSERT_EQ(a.e.count<obj_click>(), 1);
        EXPECT_EQ(a.e.first<obj_click>()->y, 400 - 128);
        EXPECT_EQ(p.y, 560 - c.step) << "ship " << c.ship;
        EXPECT_EQ(p.sprite->name, c.sprite) << "ship " << c.ship;
        EXPECT_EQ(test::drawn(a, c.sprite).size(), 1u) << "ship " << c.ship;
    }
    // A type outside 1 to 3 keeps the sprite it had and does not steer.
    for (double ship : {0.0, 4.0}) {
        test::Arena a;
        a.ctl().ship = 3;
        auto& p = a.plane(256, 560);
        a.run(1);
        a.ctl().ship = ship;
        a.touch(256, 400);
        a.run(1);
        EXPECT_EQ(p.y, 560) << "ship " << ship;
        EXPECT_EQ(p.sprite->name, "spr_my3") << "ship " << ship;
    }
}

TEST(PlaneSteering, FliesOnToTheLastMarkerAndRemovesItOnContact) {
    test::Arena a;
    auto& p = a.plane(256, 560);
    a.touch(100, 60); // the marker stands above the room: steering has no bounds
    a.run(1);
    a.lift();
    // The marker is at (100, -68), about 647 pixels away. At 6 pixels a step that takes 108
    // frames, and 120 leave room for it.
    a.run(120);
    EXPECT_EQ(a.e.count<obj_click>(), 0);
    const double x = p.x, y = p.y;
    EXPECT_LT(y, 0);
    a.run(5);
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

// The plane lands on the marker's point, so its core must reach that point
// whichever way it came; a marker left behind would pin it against the arrows.
TEST(PlaneSteering, EveryPlaneTypeRemovesTheMarkerOnArrivalFromAnySideAndTheArrowsMoveItAfter) {
    // The marker's place relative to the plane. The longest way is 150 pixels, (90, 120) included,
    // and the last row lies closer than one step of even the slowest type.
    struct Side {
        const char* what;
        double dx, dy;
    };
    const Side sides[] = {{"above", 0, -150},         {"below", 0, 150},
                          {"level, left", -150, 0},   {"level, right", 150, 0},
                          {"beside, below", 90, 120}, {"within a step", 3, 2}};
    for (double ship : {1, 2, 3}) {
        for (const Side& s : sides) {
            SCOPED_TRACE(testing::Message() << "ship " << ship << ", marker " << s.what);
            test::Arena a;
            a.ctl().ship = ship;
            auto& p = a.plane(256, 360);
            a.run(1); // takes its plane type's sprite
            a.touch(256 + s.dx, 360 + s.dy + 128);
            a.run(1);
            a.lift();
            // Twenty-five steps of 6 cover the longest 150 pixels, so 40 frames are enough for the
            // slowest type.
            a.run(40);
            EXPECT_EQ(a.e.count<obj_click>(), 0);
            EXPECT_LT(std::hypot(p.x - (256 + s.dx), p.y - (360 + s.dy)), 32);
            const double x = p.x, y = p.y;
            a.e.input().set_key(rt::Key::right, true);
            a.e.input().set_key(rt::Key::up, true);
            a.run(3);
            // Three frames of 4 pixels on both axes. A marker still there would steer the plane
            // back and change the sums.
            EXPECT_EQ(p.x, x + 12);
            EXPECT_EQ(p.y, y - 12);
        }
    }
}

TEST(PlaneSteering, ATapOnTheBombKeySteersUntilItsReleaseRemovesTheMarker) {
    test::Arena a; // no bomb in stock: the release only removes the marker
    auto& p = a.plane(256, 560);
    // The key is also part of the screen: the touch puts a marker at (386, 536), and the plane
    // fires and steers towards it.
    a.tap_bomb_key();
    a.run(3);
    EXPECT_EQ(a.e.count<obj_click>(), 1);
    EXPECT_EQ(a.e.count<obj_Player_Bullet>(), 1);
    EXPECT_NE(p.x, 256);
    // After a few steps the plane is still far from the marker, 132 pixels off at the start, so it
    // is the release and not a contact that removes it.
    a.lift();
    a.run(1);
    EXPECT_EQ(a.e.count<obj_click>(), 0);
    const double x = p.x, y = p.y;
    a.run(5);
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

TEST(PlaneSteering, HeldArrowKeysStopFortyPixelsFromTheEdges) {
    struct Case {
        rt::Key key;
        double x, y, to_x, to_y;
    };
    // The limit is tested before the move, so a plane just inside it may end beyond: 663 goes to
    // 666, past 664. On the limit itself it stays. The down key moves 3 pixels, the others 4.
    for (Case c :
         {Case{rt::Key::down, 200, 663, 200, 666}, Case{rt::Key::down, 200, 664, 200, 664},
          Case{rt::Key::right, 471, 300, 475, 300}, Case{rt::Key::right, 472, 300, 472, 300},
          Case{rt::Key::up, 200, 41, 200, 37}, Case{rt::Key::up, 200, 40, 200, 40},
          Case{rt::Key::left, 41, 300, 37, 300}, Case{rt::Key::left, 40, 300, 40, 300}}) {
        test::Arena a;
        auto& p = a.plane(c.x, c.y);
        a.e.input().set_key(c.key, true);
        a.run(1);
        EXPECT_EQ(p.x, c.to_x) << int(c.key) << " from " << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.to_y) << int(c.key) << " from " << c.x << "," << c.y;
    }
}

// Frames (from the script's start) at which the bomb key dropped a bomb.
struct Tap {
    // Both are counted in frames from the start of the script, and the input changes before that
    // frame is run.
    int press, release;
    bool on_key = true;
};

// Plays the taps frame by frame and returns the frames with a drop, recognised by a new
// snd__click. The caller makes the plane and sets the stock first.
std::vector<int> bombs_dropped(test::Arena& a, const std::vector<Tap>& taps, int frames) {
    std::vector<int> drops;
    const std::uint64_t start = a.now() + 1;
    for (int t = 0; t < frames; ++t) {
        for (const Tap& tap : taps) {
            if (tap.press == t) tap.on_key ? a.tap_bomb_key() : a.touch(256, 300);
            if (tap.release == t) a.lift();
        }
        const int before = a.played("snd__click");
        a.run(1);
        if (a.played("snd__click") > before) drops.push_back(t);
        EXPECT_EQ(a.now(), start + t);
    }
    return drops;
}

TEST(PlaneBomb, TheKeysReleaseDropsABombThroughTheGate) {
    struct Case {
        const char* what;
        double magie;
        std::vector<Tap> taps;
        std::vector<int> drops;
    };
    // Two locks meet here. A drop locks the key for 5 frames, so after one at 10 a release at 14
    // is refused and one at 15 counts. A touch held on the key for 30 frames locks it too, and so
    // does a short one elsewhere, 30 frames after its press: pressed at 0, the release at 40 is
    // refused, and the one at 50 goes through.
    const std::vector<Case> cases{
        {"a tap", 2, {{0, 10}}, {10}},
        {"held 29 frames", 2, {{0, 29}}, {29}},
        {"held 30 frames: the long touch locks it", 2, {{0, 30}}, {}},
        {"no bomb in stock", 0, {{0, 10}}, {}},
        {"a second tap inside the bomb lock", 2, {{0, 10}, {11, 14}}, {10}},
        {"a second tap released as the lock ends", 2, {{0, 10}, {12, 15}}, {10, 15}},
        {"taps within 30 frames of each other", 3, {{0, 10}, {20, 25}, {30, 35}}, {10, 25, 35}},
        {"after a short touch elsewhere, 30 frames on",
         2,
         {{0, 5, false}, {35, 40}, {45, 50}},
         {50}},
        {"a press while locked arms no long touch",
         2,
         {{0, 5, false}, {35, 40, false}, {70, 75}},
         {75}},
    };
    for (const Case& c : cases) {
        test::Arena a;
        a.ctl().magie = c.magie;
        a.plane();
        a.run(1);
        EXPECT_EQ(bombs_dropped(a, c.taps, 80), c.drops) << c.what;
        // Every drop costs one from the stock and a refused release costs nothing, which ties the
        // sound counted above to a real bomb.
        EXPECT_EQ(a.ctl().magie, c.magie - static_cast<double>(c.drops.size())) << c.what;
    }
}

// The key's rectangle, (362, 640) and 48 x 48: a tap just inside each edge
// drops a bomb, one just outside does not.
TEST(PlaneBomb, TheKeyCoversItsRectangleToEachEdge) {
    struct Case {
        double x, y;
        bool drops;
    };
    // Left and top edges belong to the key, right and bottom do not: 362 + 48 = 410 is outside
    // while 409.5 is inside.
    for (Case c : {Case{362, 640, true}, Case{409.5, 687.5, true}, Case{361.5, 664, false},
                   Case{410, 664, false}, Case{386, 639.5, false}, Case{386, 688, false}}) {
        test::Arena a;
        a.ctl().magie = 1;
        a.plane();
        a.run(1);
        a.touch(c.x, c.y);
        a.run(3);
        a.lift();
        a.run(1);
        EXPECT_EQ(a.ctl().magie, c.drops ? 0 : 1) << c.x << "," << c.y;
        EXPECT_EQ(a.played("snd__click"), c.drops ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST(PlaneBomb, NineShardsComeTheFrameAfterTheReleaseAtThePlane) {
    test::Arena a;
    a.ctl().magie = 2;
    auto& p = a.plane();
    a.run(1);
    a.tap_bomb_key();
    a.run(10);
    a.lift();
    a.run(1); // the bomb drops here
    EXPECT_EQ(a.ctl().magie, 1);
    EXPECT_TRUE(test::shards(a.e).empty());
    // The shards are measured from the plane as it is in the frame of the drop; without a marker
    // it no longer moves.
    const double x = p.x, y = p.y;
    a.run(1);
    struct Expect {
        const char* type;
        double x, y;
        int frame;
    };
    // Shards travel 10 pixels a frame; on a diagonal that is 10 / sqrt(2), about 7.07, on each
    // axis.
    const double d = 10 / std::sqrt(2.0);
    const Expect expected[] = {
        {"obj_special", x + 2, y - 10, 0}, {"obj_special", x - 2, y - 10, 0},
        {"obj_special1", x - d, y - d, 1}, {"obj_special2", x + d, y - d, 2},
        {"obj_special3", x - 10, y, 3},    {"obj_special4", x + 10, y, 4},
        {"obj_special5", x - d, y + d, 5}, {"obj_special6", x + d, y + d, 6},
        {"obj_special7", x, y + 10, 7},
    };
    auto made = test::shards(a.e);
    ASSERT_EQ(made.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_STREQ(made[i]->type().name, expected[i].type);
        EXPECT_NEAR(made[i]->x, expected[i].x, 1e-9) << expected[i].type;
        EXPECT_NEAR(made[i]->y, expected[i].y, 1e-9) << expected[i].type;
        EXPECT_EQ(made[i]->image_index, expected[i].frame);
        EXPECT_EQ(made[i]->image_speed, 0);
    }
    // No steering marker until the bomb lock ends, 5 frames after the bomb.
    a.touch(256, 400);
    std::vector<int> markers;
    // The shards' frame was the first after the bomb, so these four are the second to the fifth,
    // and the marker comes in the fifth.
    for (int i = 0; i < 4; ++i) {
        a.run(1);
        markers.push_back(a.e.count<obj_click>());
    }
    EXPECT_EQ(markers, (std::vector<int>{0, 0, 0, 1}));
}

TEST(PlaneBomb, ExactlyOneBombKeyWhileAPlaneExists) {
    test::Game g;
    for (const char* room : kRoomOrder) {
        const std::string name = room;
        g.enter(name);
        const bool gameplay = name.starts_with("lv");
        ASSERT_EQ(g.e.count<obj_MyPlane>(), gameplay ? 1 : 0) << name;
        // Collected anew in each room: a key left over from the room before would make the count
        // 2.
        std::vector<rt::Rect> bomb_keys;
        for (const auto& [rect, key] : g.e.input().virtual_keys())
            if (key == rt::Key::control) bomb_keys.push_back(rect);
        ASSERT_EQ(bomb_keys.size(), gameplay ? 1u : 0u) << name;
        if (!gameplay) continue;
        const auto* p = g.e.first<obj_MyPlane>();
        EXPECT_EQ(p->x, 256);
        EXPECT_EQ(p->y, 560);
        EXPECT_EQ(bomb_keys[0].x, 362);
        EXPECT_EQ(bomb_keys[0].y, 640);
        EXPECT_EQ(bomb_keys[0].w, 48);
        EXPECT_EQ(bomb_keys[0].h, 48);
        EXPECT_TRUE(g.e.input().has_virtual_key(game::globals(g.e).Control));
    }
}

TEST(PlaneHits, AHitIsFollowedByThirtyInvulnerableBlinkingFrames) {
    test::Arena a;
    auto& p = a.plane();
    a.run(1);
    auto shot_at_plane = [&] { a.e.create<obj_Enemy_Bullet1>(p.x, p.y); };
    shot_at_plane();
    a.run(1); // frame H
    EXPECT_EQ(a.ctl().hp, 3);
    EXPECT_EQ(a.played("snd_hit"), 1);
    // k counts frames since the hit. A new shot each frame shows that the window neither stops
    // shots from being spent nor is prolonged by them.
    for (int k = 1; k < 30; ++k) {
        shot_at_plane();
        a.run(1);
        EXPECT_EQ(a.e.count<obj_Enemy_Bullet1>(), 0) << "H+" << k; // destroyed all the same
        EXPECT_EQ(a.ctl().hp, 3) << "H+" << k;
        // The alpha changes every 5 frames: whole for 1 to 4, dim from 5 to 9, whole again from
        // 10, and so on up to 29.
        const bool dim = (k >= 5 && k <= 9) || (k >= 15 && k <= 19) || (k >= 25 && k <= 29);
        EXPECT_EQ(p.image_alpha, dim ? 0.3 : 1.0) << "H+" << k;
        ASSERT_EQ(test::drawn(a, "spr_MyPlane").size(), 1u);
        EXPECT_EQ(test::drawn(a, "spr_MyPlane")[0].alpha, dim ? 0.3 : 1.0) << "H+" << k;
    }
    shot_at_plane();
    a.run(1); // H+30: the window has closed, and the plane is whole again
    EXPECT_EQ(a.ctl().hp, 2);
    EXPECT_EQ(a.played("snd_hit"), 2);
    for (int k = 30; k < 35; ++k) {
        if (k > 30) a.run(1);
        EXPECT_EQ(p.image_alpha, 1.0) << "H+" << k;
        ASSERT_EQ(test::drawn(a, "spr_MyPlane").size(), 1u);
        EXPECT_EQ(test::drawn(a, "spr_MyPlane")[0].alpha, 1.0) << "H+" << k;
    }
    a.run(1); // the new window's first dim frame
    EXPECT_EQ(test::drawn(a, "spr_MyPlane")[0].alpha, 0.3);
}

TEST(PlaneHits, TheLastHitPointTurnsThePlaneIntoItsExplosionAndThenGameOver) {
    test::Arena a;
    a.ctl().hp = 1;
    auto& p = a.plane(200, 500);
    const rt::Handle h = p.handle();
    a.run(1);
    a.e.create<obj_Enemy_Bullet1>(200, 500);
    a.run(1);
    EXPECT_EQ(a.ctl().hp, 0);
    // The hit only takes the point; the plane looks at what is left in its next step, so it is
    // still here at the end of this frame.
    EXPECT_EQ(a.e.count<obj_MyPlane>(), 1);
    a.run(1);
    EXPECT_EQ(a.e.count<obj_MyPlane>(), 0);
    // The old handle now leads to the explosion: the plane is changed into it in place, not
    // destroyed and replaced by a new instance.
    ASSERT_NE(a.e.get<obj_Explosion2>(h), nullptr);
    EXPECT_EQ(a.e.get<obj_Explosion2>(h)->x, 200);
    EXPECT_EQ(a.played("snd_Explosion2"), 1);
    EXPECT_EQ(a.played("snd_Explosion1"), 1);
    EXPECT_EQ(a.e.input().virtual_key_count(), 0);
    int frames = 0;
    // The limit of 300 frames ends the test with a failure instead of an endless loop if no banner
    // comes.
    while (a.e.count<obj_gameO>() == 0 && frames < 300) {
        EXPECT_EQ(a.e.count<obj_Explosion2>(), 1);
        a.run(1);
        ++frames;
    }
    ASSERT_EQ(a.e.count<obj_gameO>(), 1);
    EXPECT_EQ(a.e.count<obj_Explosion2>(), 0);
    EXPECT_EQ(a.e.first<obj_gameO>()->x, 64);
    EXPECT_EQ(a.e.first<obj_gameO>()->y, 320);
    EXPECT_GE(frames, 20); // the explosion is seen before the banner comes
}

TEST(PlaneHits, NoHitPointsLeftAtOrBelowZeroIsALoss) {
    // The values below zero show that the plane is lost at zero or less, not at zero exactly.
    for (double hp : {0.0, -1.0, -0.5}) {
        SCOPED_TRACE(hp);
        test::Arena a;
        a.ctl().hp = hp;
        const rt::Handle h = a.plane().handle();
        a.run(1);
        EXPECT_EQ(a.e.count<obj_MyPlane>(), 0);
        EXPECT_NE(a.e.get<obj_Explosion2>(h), nullptr);
    }
}

} // namespace
