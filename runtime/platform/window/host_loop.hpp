#pragma once
// The frame loop every windowed platform runs: the engine's frames at its room
// speed on a fixed grid, each fed the input of the events since the one
// before, and after a stall a short batch run back to back of which only the
// last is drawn. The platform polls its events, calls run_due (or run, for a
// run as fast as it goes) and presents or sleeps as is its way.

#include "runtime/platform/window/frame_pacer.hpp"
#include "runtime/platform/window/input_tracker.hpp"
#include "runtime/platform/window/layout.hpp"

#include <cstdint>
#include <functional>

namespace rt {
class Engine;
}

namespace rt::window {

// What a platform does around each frame.
struct FrameHooks {
    std::function<void(bool)> set_shown;        // whether the frame about to run is drawn
    std::function<void(Engine&)> before, after; // either may be empty
};

class HostLoop {
  public:
    static constexpr int kMaxBatch = 3; // frames run back to back after a stall

    // Paces at the room speed of the engine's room now (the engine has
    // started); with max_frames above 0 it finishes after that many frames.
    HostLoop(Engine& engine, InputTracker& input, FrameHooks hooks, std::uint64_t max_frames = 0);

    // Pacing begins at `now` (seconds), or begins again there after a pause:
    // the first frame is due at once and the time before is not made up.
    void start(double now);
    bool started() const { return started_; }

    // Runs the frames due at `now`; returns how many ran.
    int run_due(double now);
    // Runs `n` frames back to back whatever the time, only the last drawn.
    int run(int n);

    double seconds_to_next(double now) const { return pacer_.seconds_to_next(now); }
    // The game has ended or the frames asked for have run.
    bool finished() const;
    std::uint64_t frames_run() const { return ran_; }
    // The room now, for mapping event positions into it.
    Size room() const;

  private:
    Engine& engine_;
    InputTracker& input_;
    FrameHooks hooks_;
    FramePacer pacer_;
    std::uint64_t max_frames_;
    std::uint64_t ran_ = 0;
    bool started_ = false;
};

} // namespace rt::window
