// The host loop both windowed platforms run: which finger steers, what the
// game sees of the events between two frames, and which frames of a batch
// are run and drawn.
#include "engine_harness.hpp"
#include "runtime/platform/window/host_loop.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rt::window::HostLoop;
using rt::window::InputTracker;
using Finger = InputTracker::Finger;

// One event reaching the tracker, or a frame taking what they left.
struct Step {
    // Every kind but frame is an event handed to the tracker. frame instead feeds the gathered
    // state to the input and checks it against the next expected Seen.
    enum Kind { down, move, lift, mouse_down, mouse_move, mouse_up, shift, unshift, blur, frame };
    Kind kind;
    Finger finger{}; // the finger; for a key, .id is the binding
    // Becomes the Point given to the finger and mouse calls; key, blur and frame steps leave it at
    // zero and never use it.
    double x = 0, y = 0;
};
Step down(Finger f, double x, double y) {
    return {Step::down, f, x, y};
}
Step move(Finger f, double x, double y) {
    return {Step::move, f, x, y};
}
Step lift(Finger f, double x, double y) {
    return {Step::lift, f, x, y};
}
Step mouse(Step::Kind k, double x, double y) {
    return {k, {}, x, y};
}
// The binding goes in the second member, the id that the shift and unshift steps read back; the 0
// before it plays no part for a key.
Step key(Step::Kind k, int binding) {
    return {k, {0, binding}};
}
const Step blur{Step::blur};
const Step frame{Step::frame};

// What the engine's input holds after a frame's feed (the place only when down).
struct Seen {
    bool down;
    double x = 0, y = 0;
    // Compared on every frame, also when the pointer is up, so an expected {false} claims that
    // shift is released too.
    bool shift = false;
};

// kOne and kOneElsewhere share the id 1 and differ only in the first member, so a tracker
// comparing ids alone would let the second finger lift the first.
constexpr Finger kOne{7, 1}, kTwo{7, 2}, kOneElsewhere{8, 1};

TEST(HostInput, EventsBetweenFramesReachTheGameAsOneFinger) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<Seen> frames;
    } const cases[] = {
        {"the first finger down steers, a second is ignored",
         {down(kOne, 10, 10), down(kTwo, 300, 300), move(kTwo, 400, 400), move(kOne, 20, 30), frame,
          lift(kOne, 25, 35), move(kTwo, 410, 410), frame},
         {{true, 20, 30}, {false}}},
        {"lifting the finger that does not steer keeps the pointer down",
         {down(kOne, 10, 10), down(kTwo, 50, 50), lift(kTwo, 50, 50), frame, frame},
         {{true, 10, 10}, {true, 10, 10}}},
        {"the same number on another touch device is another finger",
         {down(kOne, 10, 10), down(kOneElsewhere, 90, 90), lift(kOneElsewhere, 90, 90), frame},
         {{true, 10, 10}}},
        {"the mouse while a finger is down is ignored",
         {down(kOne, 10, 10), mouse(Step::mouse_down, 200, 200), mouse(Step::mouse_move, 300, 300),
          mouse(Step::mouse_up, 300, 300), frame, lift(kOne, 12, 12), frame},
         {{true, 10, 10}, {false}}},
        {"a finger while the mouse button is down is ignored",
         {mouse(Step::mouse_down, 100, 100), down(kOne, 5, 5), lift(kOne, 5, 5), frame,
          mouse(Step::mouse_move, 110, 120), frame, mouse(Step::mouse_up, 110, 120), frame},
         {{true, 100, 100}, {true, 110, 120}, {false}}},
        {"the mouse steers with its button down; passing over does not",
         {mouse(Step::mouse_move, 50, 50), frame, mouse(Step::mouse_down, 10, 20),
          mouse(Step::mouse_move, 30, 40), frame},
         {{false}, {true, 30, 40}}},
        {"a tap between two frames is down for one frame, where it lifted",
         {down(kOne, 100, 200), lift(kOne, 102, 201), frame, frame},
         {{true, 102, 201}, {false}}},
        {"focus lost releases the pointer and the keys; the next finger steers",
         {down(kOne, 10, 10), key(Step::shift, 0), frame, blur, frame, lift(kOne, 11, 11),
          down(kTwo, 70, 70), frame},
         {{true, 10, 10, true}, {false}, {true, 70, 70}}},
        {"a key stays held while either of its bindings is down",
         {key(Step::shift, 0), key(Step::shift, 1), key(Step::unshift, 0), frame,
          key(Step::unshift, 1), frame},
         {{false, 0, 0, true}, {false}}},
        {"a key pressed and let go between two frames is held for one",
         {key(Step::shift, 0), key(Step::unshift, 0), frame, frame},
         {{false, 0, 0, true}, {false}}},
    };
    for (const Case& c : cases) {
        // A fresh tracker and input for each case, so a finger or key still held at the end of one
        // cannot leak into the next.
        InputTracker t;
        rt::Input input;
        std::size_t seen = 0;
        for (const Step& s : c.steps) {
            const rt::window::Point at{s.x, s.y};
            switch (s.kind) {
            case Step::down:
                t.finger_down(s.finger, at);
                break;
            case Step::move:
                t.finger_move(s.finger, at);
                break;
            case Step::lift:
                t.finger_up(s.finger, at);
                break;
            case Step::mouse_down:
                t.mouse_down(at);
                break;
            case Step::mouse_move:
                t.mouse_move(at);
                break;
            case Step::mouse_up:
                t.mouse_up(at);
                break;
            case Step::shift:
                // The binding is passed along with the key because two bindings can hold the same
                // one: with 0 and 1 down, letting go of 0 leaves shift held, and only letting go
                // of 1 releases it.
                t.key(rt::Key::shift, int(s.finger.id), true);
                break;
            case Step::unshift:
                t.key(rt::Key::shift, int(s.finger.id), false);
                break;
            case Step::blur:
                // Fingers may still be on the glass here. In the blur case kOne's late lift must
                // change nothing, and kTwo, pressed after it, steers from (70, 70).
                t.release_all();
                break;
            case Step::frame: {
                // The tracker's state has to be fed in before the frame begins, and the input is
                // read only after both calls.
                t.feed(input);
                input.begin_frame(false);
                // Guards the index below: a case with more frame steps than expectations ends the
                // test here instead of reading past the vector.
                ASSERT_LT(seen, c.frames.size()) << c.what;
                const Seen& want = c.frames[seen];
                EXPECT_EQ(input.raw_down(), want.down) << c.what << ", frame " << seen;
                if (want.down) {
                    EXPECT_EQ(input.raw_x(), want.x) << c.what << ", frame " << seen;
                    EXPECT_EQ(input.raw_y(), want.y) << c.what << ", frame " << seen;
                }
                EXPECT_EQ(input.key_down(rt::Key::shift), want.shift)
                    << c.what << ", frame " << seen;
                ++seen;
                break;
            }
            }
        }
        // The opposite check: without it a case with too few frame steps would pass with
        // expectations never compared.
        EXPECT_EQ(seen, c.frames.size()) << c.what;
    }
}

// Records what each frame's step saw of the pointer.
struct obj_witness : rt::Instance {
    RT_OBJECT(obj_witness, nullptr)
    std::vector<bool> down;
    // Adds one entry per step, so the vector's length is the number of frames the game stepped and
    // its index is the frame's number.
    void on_step() override { down.push_back(engine().input().pointer_down()); }
};

// An engine in one room at an unusual speed, so that a loop pacing at a rate
// of its own would show it.
struct Host {
    static constexpr int kSpeed = 20;
    test::World w;
    InputTracker input;
    std::vector<bool> shown; // set_shown's calls, one a frame
    obj_witness* witness = nullptr;

    Host() {
        rt::RoomDef r = test::room("r");
        r.speed = kSpeed;
        r.place<obj_witness>(0, 0);
        w.e.add_room(r);
        w.e.start();
        // Looked up only after the start, when the room's instances exist. The pointer owns
        // nothing.
        witness = w.e.first<obj_witness>();
    }
    // The callback captures this and the loop works on this Host's engine and tracker, so the Host
    // must stay in place and outlive the loop. A max_frames of 0 sets no limit.
    HostLoop loop(std::uint64_t max_frames = 0) {
        return HostLoop(w.e, input, {[this](bool s) { shown.push_back(s); }, {}, {}}, max_frames);
    }
};

TEST(HostLoop, PacesAtTheEnginesRoomSpeedAndFeedsEachFrame) {
    Host h;
    HostLoop loop = h.loop();
    loop.start(0);
    int frames = 0;
    for (double t = 0; t < 1.0; t += 1.0 / 240) {
        // The clock is polled about twelve times per frame, so this press is repeated until the
        // fifth frame runs, and the lift below until the seventh. Repeats must change nothing:
        // frames 4 and 5, counted from 0, see the pointer down.
        if (frames == 4) h.input.finger_down(kOne, {5, 5});
        if (frames == 6) h.input.finger_up(kOne, {5, 5});
        frames += loop.run_due(t);
    }
    EXPECT_EQ(frames, Host::kSpeed);
    EXPECT_EQ(loop.frames_run(), std::uint64_t(Host::kSpeed));
    ASSERT_EQ(h.witness->down.size(), std::size_t(Host::kSpeed));
    for (std::size_t f = 0; f < h.witness->down.size(); ++f)
        EXPECT_EQ(h.witness->down[f], f >= 4 && f < 6) << "frame " << f;
    // All true because no poll finds more than one frame due, and a batch of one draws its only
    // frame.
    EXPECT_EQ(h.shown, std::vector<bool>(std::size_t(Host::kSpeed), true));
}

TEST(HostLoop, AfterAStallABatchOfThreeDrawsOnlyTheLast) {
    Host h;
    HostLoop loop = h.loop();
    loop.start(0);
    EXPECT_EQ(loop.run_due(0), 1);
    h.input.finger_down(kOne, {5, 5});
    h.input.finger_up(kOne, {5, 5}); // a tap during the stall
    // At 20 frames a second the next frame was due at 0.05 s, so about forty are overdue by now.
    // Only a batch of three runs and the rest are dropped.
    EXPECT_EQ(loop.run_due(2.0), HostLoop::kMaxBatch);
    EXPECT_EQ(h.shown, (std::vector<bool>{true, false, false, true}));
    // The tap reaches the first frame of the batch, and only that one.
    EXPECT_EQ(h.witness->down, (std::vector<bool>{false, true, false, false}));
    // Back on the grid, with the lost time dropped.
    EXPECT_EQ(loop.run_due(2.0 + 0.5 / Host::kSpeed), 0);
    // The next frame is due at 2.05 s. Asking at 2.0505 s, just past it, keeps rounding in the
    // division from deciding the result.
    EXPECT_EQ(loop.run_due(2.0 + 1.01 / Host::kSpeed), 1);
}

TEST(HostLoop, StartingAgainAfterAPauseMakesUpNothing) {
    Host h;
    HostLoop loop = h.loop();
    loop.start(0);
    loop.run_due(0);
    // Starting again moves the schedule to 100 s. Otherwise some 2000 frames would be overdue and
    // the next call would run a full batch rather than one frame.
    loop.start(100); // the page was hidden
    EXPECT_EQ(loop.run_due(100), 1);
    EXPECT_EQ(loop.run_due(100 + 0.5 / Host::kSpeed), 0);
}

TEST(HostLoop, StopsAtTheFramesAskedForDrawingTheLast) {
    Host h;
    HostLoop loop = h.loop(5);
    loop.start(0);
    EXPECT_EQ(loop.run_due(10), 3);
    EXPECT_FALSE(loop.finished());
    // The limit of five leaves two, so the batch is cut short. The frame drawn is the last one
    // really run, which is why shown ends in false, true.
    EXPECT_EQ(loop.run_due(20), 2); // three were due
    EXPECT_TRUE(loop.finished());
    EXPECT_EQ(loop.run_due(30), 0);
    // The unpaced call obeys the same limit and also runs nothing once the loop has finished.
    EXPECT_EQ(loop.run(1), 0);
    EXPECT_EQ(h.shown, (std::vector<bool>{false, false, true, false, true}));
    EXPECT_EQ(h.witness->down.size(), 5u);
}

TEST(HostLoop, UnpacedRunsEveryFrameAskedForAndDrawsEach) {
    Host h;
    HostLoop loop = h.loop(4);
    // No start is needed, as run takes a number of frames and no time. Each call is a batch of one
    // and so draws; the last two of the six calls meet the limit of four and add nothing to shown.
    for (int i = 0; i < 6; ++i)
        loop.run(1);
    EXPECT_EQ(h.shown, std::vector<bool>(4, true));
    EXPECT_TRUE(loop.finished());
}

} // namespace
