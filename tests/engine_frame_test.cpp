// The engine's frame: phase order, creation mid-frame, destruction, contacts,
// leaving the room, alarms and type changes.
#include "engine_harness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test::room;

// Where the probe's handlers and the contact rule write. While it is null, notes are dropped.
std::vector<std::string>* g_log = nullptr;
void note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

// Gives each phase something to report in the first frame: the alarm is due after one frame, and
// the speed of 1 makes the x in a note tell whether it came before or after the move.
struct obj_probe : rt::Instance {
    RT_OBJECT(obj_probe, "spr_box")
    void on_create() override {
        set_alarm(0, 1);
        set_hspeed(1);
    }
    void on_alarm(int) override { note("alarm"); }
    void on_key_press(rt::Key) override { note("key"); }
    void on_global_touch_press() override { note("touch"); }
    void on_step() override { note("step x=" + std::to_string(int(x))); }
};
struct obj_wall : rt::Instance {
    RT_OBJECT(obj_wall, "spr_box")
};

// Points g_log at its own log for one test and clears it at the end, so no later note writes to a
// destroyed vector.
struct LogGuard {
    std::vector<std::string> log;
    LogGuard() { g_log = &log; }
    ~LogGuard() { g_log = nullptr; }
};

TEST(EngineFrame, PhasesRunInOrder) {
    LogGuard guard;
    test::World w;
    w.e.add_room(room("r"));
    w.e.start();
    w.e.create<obj_probe>(100, 100);
    // The boxes are 16 wide about their centres: the probe's [92, 108) just meets the wall's [108,
    // 124), and at x = 101 they overlap by one.
    auto& wall = w.e.create<obj_wall>(116, 100); // touches only after the move
    w.e.on_collision<obj_probe, obj_wall>(
        [](obj_probe& a, obj_wall&) { note("contact x=" + std::to_string(int(a.x))); });
    w.e.input().set_key(rt::Key::space, true);
    w.touch(10, 10);
    w.run(1);
    EXPECT_EQ(guard.log,
              (std::vector<std::string>{"alarm", "key", "touch", "step x=100", "contact x=101"}));
    (void)wall;
}

// Made in an alarm or a touch handler: steps and moves that frame. Made in a
// step: waits for the next frame.
struct obj_child : rt::Instance {
    RT_OBJECT(obj_child, "spr_box")
    int steps = 0;
    // With a speed of 2, y counts the moves: 2 after one, 0 if the child has not moved yet.
    void on_create() override { set_vspeed(2); }
    void on_step() override { ++steps; }
};
// Makes one child in the chosen phase. Its alarm is due in the first frame, the frame in which the
// test also touches.
struct obj_spawner : rt::Instance {
    RT_OBJECT(obj_spawner, nullptr)
    enum When { in_alarm, in_touch, in_step } when = in_alarm;
    rt::Handle made;
    void on_create() override { set_alarm(0, 1); }
    void on_alarm(int) override {
        if (when == in_alarm) made = engine().create<obj_child>(0, 0).handle();
    }
    void on_global_touch_press() override {
        if (when == in_touch) made = engine().create<obj_child>(0, 0).handle();
    }
    void on_step() override {
        // The handle keeps this to one child, since a step comes round again in the next frame.
        if (when == in_step && !made) made = engine().create<obj_child>(0, 0).handle();
    }
};

TEST(EngineFrame, CreationMidFrame) {
    struct Case {
        obj_spawner::When when;
        int steps;
        double y;
    };
    for (Case c : {Case{obj_spawner::in_alarm, 1, 2}, Case{obj_spawner::in_touch, 1, 2},
                   Case{obj_spawner::in_step, 0, 0}}) {
        test::World w;
        w.e.add_room(room("r"));
        w.e.start();
        // Set after creation, which is early enough: on_create just arms the alarm, and the
        // handlers read the field during the frame.
        w.e.create<obj_spawner>(0, 0).when = c.when;
        w.touch(5, 5);
        w.run(1);
        auto* child = w.e.first<obj_child>();
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->steps, c.steps) << c.when;
        EXPECT_EQ(child->y, c.y) << c.when;
    }
}

struct obj_shot : rt::Instance {
    RT_OBJECT(obj_shot, "spr_box")
};
struct obj_target : rt::Instance {
    RT_OBJECT(obj_target, "spr_box")
    int hits = 0;
};

TEST(EngineFrame, ShotIsConsumedByTheFirstTargetOnly) {
    test::World w;
    w.e.add_room(room("r"));
    w.e.start();
    // The shot's box [94, 110) overlaps both targets', [92, 108) and [96, 112), so it is creation
    // order that picks t1.
    auto& t1 = w.e.create<obj_target>(100, 100);
    auto& t2 = w.e.create<obj_target>(104, 100);
    w.e.create<obj_shot>(102, 100);
    w.e.on_collision<obj_target, obj_shot>([](obj_target& t, obj_shot& s) {
        ++t.hits;
        s.destroy();
    });
    w.run(1);
    EXPECT_EQ(t1.hits, 1);
    EXPECT_EQ(t2.hits, 0);
    EXPECT_EQ(w.e.count<obj_shot>(), 0);
}

TEST(EngineFrame, BothSidesHandleAContactAndDestroyedInstancesTakeNoMore) {
    test::World w;
    w.e.add_room(room("r"));
    w.e.start();
    auto& shot = w.e.create<obj_shot>(100, 100); // first in creation order: first turn
    auto& t1 = w.e.create<obj_target>(100, 100);
    auto& t2 = w.e.create<obj_target>(100, 100);
    int shot_side = 0;
    // The same pair is given two rules with the sides swapped. Each runs in the turn of an
    // instance of its first type, so the shot's turn is over before a target destroys it.
    w.e.on_collision<obj_shot, obj_target>([&](obj_shot&, obj_target&) { ++shot_side; });
    w.e.on_collision<obj_target, obj_shot>([](obj_target& t, obj_shot& s) {
        ++t.hits;
        s.destroy();
    });
    w.run(1);
    EXPECT_EQ(shot_side, 2); // the shot met both targets in its own turn
    EXPECT_EQ(t1.hits, 1);   // then the first target consumed it
    EXPECT_EQ(t2.hits, 0);   // and the second never saw it
    EXPECT_EQ(w.e.count<obj_shot>(), 0);
    (void)shot;
}

TEST(EngineFrame, AnInstanceChangedMidPassMeetsNoRuleOfItsOldType) {
    test::World w;
    w.e.add_room(room("r"));
    w.e.start();
    auto& t = w.e.create<obj_target>(100, 100);
    w.e.create<obj_shot>(100, 100);
    // Held as a handle, because the change of type below replaces the object while the handle goes
    // on naming the instance.
    rt::Handle second = w.e.create<obj_shot>(100, 100).handle();
    w.e.on_collision<obj_target, obj_shot>([&](obj_target& tt, obj_shot&) {
        ++tt.hits;
        // The first shot's contact turns the second into a wall. Were the second still met as a
        // shot, hits would reach 2.
        if (rt::Instance* s = w.e.get(second); s && tt.hits == 1) w.e.change<obj_wall>(*s);
    });
    w.run(1);
    EXPECT_EQ(t.hits, 1); // the second shot became a wall before its turn came
    EXPECT_EQ(w.e.count<obj_wall>(), 1);
}

// Its tie to obj_shot is the collision parent named in the macro, not a C++ base.
struct obj_kid_shot : rt::Instance {
    RT_OBJECT_AS(obj_kid_shot, "spr_box", obj_shot)
};

TEST(EngineFrame, CollisionParentCountsForContactsOnly) {
    test::World w;
    w.e.add_room(room("r"));
    w.e.start();
    auto& t = w.e.create<obj_target>(50, 50);
    w.e.create<obj_kid_shot>(50, 50);
    w.e.on_collision<obj_target, obj_shot>([](obj_target& tt, obj_shot&) { ++tt.hits; });
    w.run(1);
    EXPECT_EQ(t.hits, 1);
    EXPECT_EQ(w.e.count<obj_shot>(), 0); // queries stay exact
}

struct obj_leaver : rt::Instance {
    RT_OBJECT(obj_leaver, "spr_box")
    int outside = 0;
    void on_outside_room() override { ++outside; }
};

TEST(EngineFrame, LeavingTheRoomEveryFrameFromCreation) {
    test::World w;
    w.e.add_room(room("r"));
    w.e.start();
    auto& gone = w.e.create<obj_leaver>(256, -9);   // box [-17, -1): wholly above
    auto& edge = w.e.create<obj_leaver>(256, -7);   // box reaches y = 1: still inside
    auto& below = w.e.create<obj_leaver>(256, 712); // box [704, 720): wholly below
    // Three frames outside give three calls: the event repeats for as long as the instance is out,
    // not just on crossing the edge.
    w.run(3);
    EXPECT_EQ(gone.outside, 3);
    EXPECT_EQ(edge.outside, 0);
    EXPECT_EQ(below.outside, 3);
}

// Records each alarm with its frame. Alarm 5 is set by alarm 0 alone, and the early return keeps
// it from setting itself again.
struct obj_alarm : rt::Instance {
    RT_OBJECT(obj_alarm, nullptr)
    std::vector<std::pair<int, std::uint64_t>> fired; // (alarm, frame)
    double first = 3, rearm = 0;
    void on_alarm(int k) override {
        fired.emplace_back(k, engine().frame_number());
        if (k != 0) return;
        if (rearm > 0) set_alarm(0, rearm); // re-armed in its own handler
        set_alarm(5, 1);                    // set mid-phase: fires next frame, not now
    }
};

TEST(EngineFrame, AlarmsFireNFramesLaterRoundingUp) {
    using F = std::vector<std::pair<int, std::uint64_t>>;
    struct Case {
        double first, rearm;
        F fired;
    };
    // A wait of 2.2 rounds up to 3 frames and 0.5 to 1, while 0 and -1 never fire. With a re-arm
    // of 2, alarm 0 fires in frames 2, 4 and 6, and alarm 5 one frame after each.
    for (const Case& c : {Case{3, 0, {{0, 3}, {5, 4}}}, Case{2.2, 0, {{0, 3}, {5, 4}}},
                          Case{0.5, 0, {{0, 1}, {5, 2}}},
                          Case{2, 2, {{0, 2}, {5, 3}, {0, 4}, {5, 5}, {0, 6}, {5, 7}}},
                          Case{0, 0, {}}, Case{-1, 0, {}}}) {
        test::World w;
        w.e.add_room(room("r"));
        w.e.start();
        auto& a = w.e.create<obj_alarm>(0, 0); // made between frames, as at room start
        a.rearm = c.rearm;
        a.set_alarm(0, c.first);
        w.run(7);
        EXPECT_EQ(a.fired, c.fired) << "first=" << c.first << " rearm=" << c.rearm;
    }
}

struct obj_morph_to : rt::Instance {
    RT_OBJECT(obj_morph_to, "spr_anim")
    int created = 0;
    void on_create() override { ++created; }
    void on_alarm(int) override { ADD_FAILURE() << "old alarms must be dropped"; }
};
// Arms an alarm for frame 2 but changes type in the step of frame 1. The alarm must go with the
// old type, or the new type's handler fails the test.
struct obj_morph_from : rt::Instance {
    RT_OBJECT(obj_morph_from, "spr_box")
    void on_create() override { set_alarm(1, 2); }
    void on_step() override { engine().change<obj_morph_to>(*this); }
};

TEST(EngineFrame, ChangeKeepsHandleAndPlaceAndRunsCreate) {
    test::World w;
    w.e.add_room(room("r"));
    w.e.start();
    auto& from = w.e.create<obj_morph_from>(40, 60);
    rt::Handle h = from.handle();
    // Four frames run well past frame 2, when the dropped alarm would have been due.
    w.run(4);
    EXPECT_EQ(w.e.count<obj_morph_from>(), 0);
    // Looked up through the handle, since the object that from refers to has been replaced.
    auto* to = w.e.get<obj_morph_to>(h);
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->created, 1);
    EXPECT_EQ(to->x, 40);
    EXPECT_EQ(to->y, 60);
    EXPECT_EQ(to->sprite->name, "spr_anim");
}

struct obj_anim : rt::Instance {
    RT_OBJECT(obj_anim, "spr_anim")
    int ends = 0;
    void on_animation_end() override { ++ends; }
};

TEST(EngineFrame, AnimationWrapsAndReportsItsEnd) {
    test::World w;
    w.e.add_room(room("r"));
    w.e.start();
    auto& a = w.e.create<obj_anim>(0, 0);
    a.image_speed = 0.5;
    auto& still = w.e.create<obj_anim>(0, 0);
    still.image_speed = 0;
    still.image_index = 37; // out of range: drawn wrapped, never a fault
    // At half a picture a frame, eight frames advance the index by 4, the length of the sprite:
    // one wrap back to 0 and one end. The index of 37 wraps to 37 - 36 = 1 when drawn.
    w.run(8);
    EXPECT_EQ(a.ends, 1);
    EXPECT_DOUBLE_EQ(a.image_index, 0);
    EXPECT_EQ(still.ends, 0);
    EXPECT_EQ(still.sprite->wrap_frame(still.image_index), 1);
    EXPECT_EQ(still.sprite->wrap_frame(-1), 3);
    // Doubles this large are whole multiples of 4, so the remainder is exactly 0.
    EXPECT_EQ(still.sprite->wrap_frame(1e300), 0); // past every integer: still wraps
    EXPECT_EQ(still.sprite->wrap_frame(-1e300), 0);
}

TEST(EngineMotion, SpeedDirectionAndComponentsAreOneVelocity) {
    test::World w;
    w.e.add_room(room("r"));
    w.e.start();
    auto& i = w.e.create<obj_wall>(0, 0);
    // Angles turn anticlockwise from the right while y grows downwards, so up is a negative
    // vspeed.
    i.set_motion(90, 5); // up
    EXPECT_DOUBLE_EQ(i.hspeed(), 0);
    EXPECT_DOUBLE_EQ(i.vspeed(), -5);
    // The vertical part stays at -5, so the velocity becomes (5, -5): 45 degrees, and a length of
    // 5 times the root of 2.
    i.set_hspeed(5);
    EXPECT_NEAR(i.direction(), 45, 1e-9);
    EXPECT_NEAR(i.speed(), 5 * std::sqrt(2.0), 1e-9);
    i.set_speed(0);
    i.set_speed(2); // the direction survives a stop
    EXPECT_NEAR(i.direction(), 45, 1e-9);
    EXPECT_NEAR(i.direction_to(0, 10), 270, 1e-9); // straight down the screen
    // Moves at once, without a frame: 4 of the 10 to go. The next call's 100 is more than is left
    // and stops on the point instead of passing it.
    i.move_towards(0, 10, 4);
    EXPECT_NEAR(i.y, 4, 1e-9);
    i.move_towards(0, 10, 100);
    EXPECT_EQ(i.y, 10);
}

} // namespace
