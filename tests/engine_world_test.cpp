// Rooms, timelines and on-screen keys.
#include "engine_harness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts the events it hears. Being persistent, the one object lives through the room changes, so
// its counters span all the rooms.
struct obj_keeper : rt::Instance {
    RT_OBJECT(obj_keeper, nullptr)
    int made = 0, starts = 0, ends = 0, game_starts = 0;
    std::string after_goto;
    void on_create() override {
        persistent = true;
        ++made;
    }
    void on_room_start() override { ++starts; }
    void on_room_end() override { ++ends; }
    void on_game_start() override { ++game_starts; }
    void on_step() override {
        // Asks during the step of frame 2, while "first" is still running. The room test keeps the
        // request from being made anywhere else.
        if (engine().room_name() == "first" && engine().frame_number() == 2) {
            engine().goto_room("third");
            engine().goto_room("second");      // the last request of a frame wins
            after_goto = engine().room_name(); // code after the call still runs here
        }
    }
};
// Not persistent, so it goes with its room. Its on_create sets 1, which lets a placement's set-up
// show that it ran later by leaving another value.
struct obj_local : rt::Instance {
    RT_OBJECT(obj_local, nullptr)
    int value = 0;
    void on_create() override { value = 1; }
};

// The root of a small family: a and b are its children and b_inner is a child of b. The C++ bases
// follow the collision parents, so a query for obj_shell can hand out an obj_shell& to any of
// them.
struct obj_shell : rt::Instance {
    RT_OBJECT(obj_shell, nullptr)
};
struct obj_shell_a : obj_shell {
    RT_OBJECT_AS(obj_shell_a, nullptr, obj_shell)
};
struct obj_shell_b : obj_shell {
    RT_OBJECT_AS(obj_shell_b, nullptr, obj_shell)
};
// Two levels below obj_shell, so a query that looked just at the direct parent would miss it.
struct obj_shell_b_inner : obj_shell_b {
    RT_OBJECT_AS(obj_shell_b_inner, nullptr, obj_shell_b)
};

// A query by collision parent sees what collisions see: the parent, its
// children and theirs, in creation order; not an unrelated type or the dead.
TEST(EngineQueries, ByCollisionParentInCreationOrder) {
    test::World w;
    w.e.add_room(test::room("r"));
    w.e.start();
    // Created out of family order, children before the root, so a query that went type by type
    // would give another sequence than creation order.
    const rt::InstanceId b = w.e.create<obj_shell_b>(0, 0).id();
    w.e.create<obj_local>(0, 0);
    const rt::InstanceId a = w.e.create<obj_shell_a>(0, 0).id();
    const rt::InstanceId inner = w.e.create<obj_shell_b_inner>(0, 0).id();
    const rt::InstanceId shell = w.e.create<obj_shell>(0, 0).id();
    // Destroyed at once, so it must show in neither the list nor the counts.
    w.e.create<obj_shell_a>(0, 0).destroy();
    std::vector<rt::InstanceId> seen;
    w.e.each_as<obj_shell>([&](obj_shell& s) { seen.push_back(s.id()); });
    EXPECT_EQ(seen, (std::vector<rt::InstanceId>{b, a, inner, shell}));
    EXPECT_EQ(w.e.count_as<obj_shell>(), 4);
    // The b and its b_inner. The shell_a is a sibling and does not count.
    EXPECT_EQ(w.e.count_as<obj_shell_b>(), 2);
    // The exact query leaves the children out and finds just the root.
    EXPECT_EQ(w.e.count<obj_shell>(), 1);
    EXPECT_TRUE(w.e.first<obj_shell_b_inner>()->type().collides_as(obj_shell::static_type()));
    EXPECT_FALSE(w.e.first<obj_shell_a>()->type().collides_as(obj_shell_b::static_type()));
}

TEST(EngineRooms, DeferredChangeSetupAndPersistence) {
    test::World w;
    rt::RoomDef first = test::room("first");
    // The keeper and the local are placed in both of the first two rooms, so the change shows one
    // carried over and the other made afresh.
    first.place<obj_keeper>(0, 0);
    first.place<obj_local>(0, 0);
    rt::RoomDef second = test::room("second");
    second.place<obj_keeper>(0, 0); // never made twice
    second.place<obj_local>(5, 6, [](obj_local& l) { l.value = 7; });
    rt::RoomDef third = test::room("third");
    w.e.add_room(first);
    w.e.add_room(second);
    w.e.add_room(third);
    w.e.start();
    // start() has already entered the first room added, so its instances exist and have heard the
    // game and room start before any frame runs.
    auto* keeper = w.e.first<obj_keeper>();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->game_starts, 1);
    EXPECT_EQ(keeper->starts, 1);
    // The keeper asks during frame 2 and the change is complete when that frame returns.
    w.run(2);
    EXPECT_EQ(keeper->after_goto, "first");
    EXPECT_EQ(w.e.room_name(), "second");
    // Rooms are numbered from 0 in the order they were added.
    EXPECT_EQ(w.e.room_index(), 1);
    // The very same object, not a copy: the pointer taken in the first room still holds.
    EXPECT_EQ(w.e.first<obj_keeper>(), keeper);
    EXPECT_EQ(w.e.count<obj_keeper>(), 1);
    EXPECT_EQ(keeper->made, 1);
    EXPECT_EQ(keeper->ends, 1);
    EXPECT_EQ(keeper->starts, 2);
    EXPECT_EQ(keeper->game_starts, 1);
    ASSERT_EQ(w.e.count<obj_local>(), 1);
    EXPECT_EQ(w.e.first<obj_local>()->value, 7); // set-up ran after create
    w.e.goto_next_room();
    w.run(1);
    EXPECT_EQ(w.e.room_name(), "third");
    // The third room places nothing, so the second room's local is gone and none replaces it.
    EXPECT_EQ(w.e.count<obj_local>(), 0);
}

TEST(EngineRooms, UnknownNamesAreReportedByName) {
    test::World w;
    rt::RoomDef only = test::room("only");
    w.e.add_room(only);
    w.e.start();
    auto& inst = w.e.create<obj_local>(0, 0);
    try {
        // A wrong name throws at the call itself, though the change of room would have waited for
        // the end of the frame. If nothing is thrown, FAIL() ends the test.
        w.e.goto_room("nowhere");
        FAIL();
    } catch (const std::logic_error& err) {
        EXPECT_NE(std::string(err.what()).find("nowhere"), std::string::npos);
    }
    try {
        w.e.start_timeline(inst, 40);
        FAIL();
    } catch (const std::logic_error& err) {
        EXPECT_NE(std::string(err.what()).find("40"), std::string::npos);
    }
    // There is one room, so no next one exists: the call throws rather than wrapping round to the
    // first.
    EXPECT_THROW(w.e.goto_next_room(), std::logic_error);
}

// The engine knows no room size of its own: a room the game left without one
// is refused by name rather than run as a room everything lies outside of.
TEST(EngineRooms, ARoomWithoutSizeOrSpeedIsRefused) {
    // Each pass starts from a complete room and zeroes a single field through its member pointer,
    // so the refusal can be due to that field alone.
    for (auto unset : {&rt::RoomDef::width, &rt::RoomDef::height, &rt::RoomDef::speed}) {
        test::World w;
        rt::RoomDef r = test::room("bare");
        r.*unset = 0;
        try {
            w.e.add_room(r);
            FAIL();
        } catch (const std::logic_error& err) {
            EXPECT_NE(std::string(err.what()).find("bare"), std::string::npos);
        }
    }
}

// Persistent and with a picture of its own, so that it adds spr_anim to the pictures of a second
// room that does not place it.
struct obj_carried : rt::Instance {
    RT_OBJECT(obj_carried, "spr_anim")
    void on_create() override { persistent = true; }
};

// At each room's start the renderer hears the room's pictures (background,
// decals, placed and persistent instances, the ones it names) and those of
// the rooms it leads to that it does not draw itself.
TEST(EngineRooms, EachRoomsStartNamesItsPicturesAndThoseOfTheRoomsItLeadsTo) {
    test::World w;
    rt::RoomDef first = test::room("first");
    first.place<obj_carried>(0, 0);
    first.pictures = {"spr_box"};
    first.leads_to = {"second"};
    rt::RoomDef second = test::room("second");
    second.background_sprite = "spr_box";
    // spr_box is both the background and a named picture here, and must still be listed once.
    second.pictures = {"spr_box", "spr_far"};
    second.decals.push_back({"spr_near", 0, 0});
    // The plain sprites have neither of these names, so they are added before the rooms that use
    // them start.
    for (const char* name : {"spr_far", "spr_near"}) {
        rt::Sprite s;
        s.name = name;
        s.width = s.height = 8;
        w.sprites.add(s);
    }
    w.e.add_room(first);
    w.e.add_room(second);
    w.e.start();
    const rt::headless::RecordingRenderer& r = w.platform.renderer;
    EXPECT_EQ(r.now, (std::vector<std::string>{"spr_anim", "spr_box"}));
    // The second room also uses spr_box, but the first already draws it, so just the decal's and
    // the other named picture are left.
    EXPECT_EQ(r.soon, (std::vector<std::string>{"spr_near", "spr_far"}));
    w.e.goto_room("second");
    w.run(1);
    // The background comes first, then the decal, the named picture and last the picture of the
    // instance carried over. The second room leads nowhere, so nothing is due soon.
    EXPECT_EQ(r.now, (std::vector<std::string>{"spr_box", "spr_near", "spr_far", "spr_anim"}));
    EXPECT_TRUE(r.soon.empty());
}

// A misnamed picture or room a room leads to is refused at the start, by name.
TEST(EngineRooms, AMisnamedPictureOrNextRoomIsRefusedAtTheStart) {
    // The same unknown name is tried as a picture and as a next room. add_room accepts both; it is
    // start() that throws, and the engine is then not running.
    for (bool picture : {true, false}) {
        test::World w;
        rt::RoomDef only = test::room("only");
        (picture ? only.pictures : only.leads_to) = {"spr_nowhere"};
        w.e.add_room(only);
        try {
            w.e.start();
            FAIL();
        } catch (const std::exception& err) {
            EXPECT_NE(std::string(err.what()).find("spr_nowhere"), std::string::npos);
        }
        EXPECT_FALSE(w.e.running());
    }
}

// The instance the timelines run on. Moments get it as a plain rt::Instance, and the cast back is
// right because the runs that use it are started on an obj_driver.
struct obj_driver : rt::Instance {
    RT_OBJECT(obj_driver, nullptr)
    std::vector<std::pair<int, std::uint64_t>> fired; // (moment, frame)
};

TEST(EngineTimelines, MomentsFireOnceInOrderAndLoop) {
    for (bool loop : {false, true}) {
        test::World w;
        rt::RoomDef r = test::room("r");
        w.e.add_room(r);
        rt::Timeline tl;
        tl.name = "tl";
        // Moments at 2, 5 and 8. The number k is captured by value, as the moments run long after
        // this loop has ended.
        for (int k = 0; k < 3; ++k)
            tl.moments.push_back({2 + 3 * k, [k](rt::Instance& i) {
                                      auto& d = static_cast<obj_driver&>(i);
                                      d.fired.emplace_back(k, d.engine().frame_number());
                                  }});
        w.e.add_timeline(5, tl);
        w.e.start();
        auto& d = w.e.create<obj_driver>(0, 0);
        w.e.start_timeline(d, 5, 0, loop);
        // Seventeen frames hold two whole passes: the last moment is at 8, so the second pass
        // fires at 8 + 2 = 10, 13 and 16, and a third would not fire before 18.
        w.run(17);
        using F = std::vector<std::pair<int, std::uint64_t>>;
        F expected = {{0, 2}, {1, 5}, {2, 8}};
        if (loop) expected.insert(expected.end(), {{0, 10}, {1, 13}, {2, 16}});
        EXPECT_EQ(d.fired, expected) << "loop=" << loop;
        // Without the loop the run is over after its last moment; with it, the run goes on.
        EXPECT_EQ(w.e.timeline_running(d), loop);
    }
}

// Arms its alarm in on_create, so the wait starts in whatever frame it is made.
struct obj_timed : rt::Instance {
    RT_OBJECT(obj_timed, nullptr)
    std::uint64_t fired = 0;
    void on_create() override { set_alarm(0, 3); }
    void on_alarm(int) override { fired = engine().frame_number(); }
};

TEST(EngineTimelines, AlarmSetInAMomentFiresNFramesLater) {
    test::World w;
    rt::RoomDef r = test::room("r");
    w.e.add_room(r);
    rt::Timeline tl;
    tl.name = "tl";
    tl.moments.push_back({2, [](rt::Instance& i) { i.engine().create<obj_timed>(0, 0); }});
    w.e.add_timeline(1, tl);
    w.e.start();
    auto& d = w.e.create<obj_driver>(0, 0);
    w.e.start_timeline(d, 1);
    w.run(6);
    ASSERT_NE(w.e.first<obj_timed>(), nullptr);
    EXPECT_EQ(w.e.first<obj_timed>()->fired, 5u); // made in frame 2, fires in frame 2 + 3
}

TEST(EngineTimelines, RunEndsWithItsInstance) {
    test::World w;
    rt::RoomDef r = test::room("r");
    w.e.add_room(r);
    int fired = 0;
    rt::Timeline tl;
    tl.name = "tl";
    tl.moments.push_back({3, [&](rt::Instance&) { ++fired; }});
    w.e.add_timeline(0, tl);
    w.e.start();
    auto& d = w.e.create<obj_driver>(0, 0);
    w.e.start_timeline(d, 0);
    w.run(1);
    // Destroyed after frame 1, two frames before the moment is due. The five frames that follow
    // run past frame 3, so a run that outlived its instance would be seen.
    d.destroy();
    w.run(5);
    EXPECT_EQ(fired, 0);
}

TEST(EngineTimelines, AMomentThatStartsAnotherRunEndsTheOldOnesMoments) {
    test::World w;
    rt::RoomDef r = test::room("r");
    w.e.add_room(r);
    std::vector<std::string> log;
    rt::Timeline first;
    first.name = "first";
    first.moments.push_back({1, [&](rt::Instance& i) {
                                 log.push_back("first@1");
                                 // Starts the second timeline at position 5, from inside a moment
                                 // of the first. Its moment at 3 is already behind and is skipped,
                                 // the one at 7 fires, and the first timeline's moment at 2 must
                                 // no longer come.
                                 i.engine().start_timeline(i, 2, 5);
                             }});
    first.moments.push_back({2, [&](rt::Instance&) { log.push_back("first@2"); }});
    rt::Timeline second;
    second.name = "second";
    second.moments.push_back({3, [&](rt::Instance&) { log.push_back("second@3"); }});
    second.moments.push_back({7, [&](rt::Instance&) { log.push_back("second@7"); }});
    w.e.add_timeline(1, first);
    w.e.add_timeline(2, second);
    w.e.start();
    auto& d = w.e.create<obj_driver>(0, 0);
    w.e.start_timeline(d, 1);
    w.run(4);
    EXPECT_EQ(log, (std::vector<std::string>{"first@1", "second@7"}));
}

// Logs the control key and touches on its own box; other keys are ignored.
struct obj_listener : rt::Instance {
    RT_OBJECT(obj_listener, "spr_box")
    std::vector<std::string> log;
    void on_key_press(rt::Key k) override {
        if (k == rt::Key::control)
            log.push_back("press@" + std::to_string(engine().frame_number()));
    }
    void on_key_release(rt::Key k) override {
        if (k == rt::Key::control)
            log.push_back("release@" + std::to_string(engine().frame_number()));
    }
    void on_touch_press() override { log.push_back("on-me"); }
};

TEST(EngineInput, OnScreenKeyPressAndReleaseSlidingOffIncluded) {
    test::World w;
    rt::RoomDef r = test::room("r");
    w.e.add_room(r);
    w.e.start();
    auto& l = w.e.create<obj_listener>(300, 300);
    // The key covers x from 362 to 410 and y from 640 to 688, well away from the instance's box,
    // so touches on the key add no "on-me" to the log.
    auto key = w.e.input().add_virtual_key({362, 640, 48, 48}, rt::Key::control);
    w.touch(370, 650);
    w.run(2);          // press on frame 1, held on 2
    w.touch(300, 650); // slides off the key, finger still down
    w.run(1);
    w.touch(380, 660); // slides back on
    w.run(1);
    w.lift();
    w.run(1);
    EXPECT_EQ(l.log, (std::vector<std::string>{"press@1", "release@3", "press@4", "release@5"}));
    // Removed by the value add_virtual_key gave. The same touch and lift as before must then leave
    // the log empty.
    w.e.input().remove_virtual_key(key);
    EXPECT_FALSE(w.e.input().has_virtual_key(key));
    l.log.clear();
    w.touch(370, 650);
    w.run(1);
    w.lift();
    w.run(1);
    EXPECT_TRUE(l.log.empty());
    w.touch(300, 300); // on the instance's box
    w.run(1);
    EXPECT_EQ(l.log, (std::vector<std::string>{"on-me"}));
}

TEST(EngineInput, RoomChangeRemovesOnScreenKeys) {
    test::World w;
    rt::RoomDef a = test::room("a"), b = test::room("b");
    w.e.add_room(a);
    w.e.add_room(b);
    w.e.start();
    // Added to the running room, not by a room's own code, and gone once the next room has
    // started.
    w.e.input().add_virtual_key({0, 0, 10, 10}, rt::Key::space);
    w.e.goto_room("b");
    w.run(1);
    EXPECT_EQ(w.e.input().virtual_key_count(), 0);
}

// Every touch and key event of one room, in order, with its frame.
std::vector<std::string> touch_log;
// The event's name and the frame are joined with "@", so a single comparison checks what was
// heard, when and in what order.
struct obj_touch_log : rt::Instance {
    RT_OBJECT(obj_touch_log, "spr_box")
    void note(const std::string& what) {
        touch_log.push_back(what + "@" + std::to_string(engine().frame_number()));
    }
    void on_key_press(rt::Key k) override { note("key+" + std::to_string(int(k))); }
    void on_key_release(rt::Key k) override { note("key-" + std::to_string(int(k))); }
    void on_touch_press() override { note("press"); }
    void on_touch_release() override { note("release"); }
    void on_global_touch_press() override { note("global+"); }
    void on_global_touch_hold() override { note("hold"); }
    void on_global_touch_release() override { note("global-"); }
};

// A finger down when a room starts was pressed for the room before: the new
// room hears nothing of it, on its instances, globally or through its keys,
// and a key that finger held goes up unheard; the next touch is the room's.
TEST(EngineInput, ATouchHeldIntoANewRoomIsTheOldRoomsUntilItLifts) {
    // Both rooms put an instance and a key under the same point, so a finger that stays down lies
    // on both of them in the new room too.
    test::World w;
    for (const char* name : {"a", "b"}) {
        rt::RoomDef r = test::room(name);
        r.place<obj_touch_log>(100, 100);
        // A different key for each room, so the log tells whose key was heard.
        const rt::Key key = name[0] == 'a' ? rt::Key::control : rt::Key::space;
        // The key is captured by value, since this code runs when the room starts, after the loop
        // has moved on.
        r.creation_code = [key](rt::Engine& e) {
            e.input().add_virtual_key({90, 90, 20, 20}, key);
        };
        w.e.add_room(r);
    }
    w.e.start();
    touch_log.clear();
    w.touch(100, 100);
    w.run(1);
    // Frame 2 still belongs to room a, which hears its hold; the change comes at the end of it.
    w.e.goto_room("b");
    w.run(1);
    // Copied before the log is cleared, so that what each room heard is compared on its own.
    const auto in_a = touch_log;
    touch_log.clear();
    w.run(3); // frames 3-5 in b, the finger still down
    w.touch(104, 96);
    w.run(1); // 6: and moving
    w.lift();
    w.run(1); // 7: lifted
    w.touch(100, 100);
    w.run(2); // 8, 9: a new touch
    w.lift();
    w.run(1); // 10
    const std::string space = std::to_string(int(rt::Key::space));
    // The control key has no release here: the change of room lets it go without an event.
    EXPECT_EQ(in_a, (std::vector<std::string>{"key+" + std::to_string(int(rt::Key::control)) + "@1",
                                              "press@1", "global+@1", "hold@1", "hold@2"}));
    // Nothing is logged for frames 3 to 7, neither the move in 6 nor the lift in 7. The touch of
    // frame 8 is heard in full.
    EXPECT_EQ(touch_log, (std::vector<std::string>{"key+" + space + "@8", "press@8", "global+@8",
                                                   "hold@8", "hold@9", "key-" + space + "@10",
                                                   "release@10", "global-@10"}));
}

} // namespace

// The draws are our own mapping of the generator's raw output, which the
// language fixes to the bit: a seed must give these numbers under any standard
// library, or a seeded game would play differently on another platform.
TEST(EngineRandom, ASeedGivesTheSameDrawsEverywhere) {
    test::World w;
    w.e.seed(2027);
    std::vector<double> reals;
    for (int i = 0; i < 4; ++i)
        reals.push_back(w.e.random_real(32, 480));
    std::string dice;
    // These draws go on from where the four above left the generator, so the pinned pattern holds
    // just for this seed and this order of calls.
    for (int i = 0; i < 24; ++i)
        dice += w.e.one_in(3) ? '1' : '.';
    const std::vector<double> pinned = {338.87696280514922, 172.88383261204291, 124.92842368642567,
                                        326.27921531036134};
    // An assertion, as the loop below reads both vectors up to the pinned length.
    ASSERT_EQ(reals.size(), pinned.size());
    for (std::size_t i = 0; i < pinned.size(); ++i)
        EXPECT_EQ(reals[i], pinned[i]) << "draw " << i; // to the bit
    EXPECT_EQ(dice, ".1.....1..11...1...11...");
}
