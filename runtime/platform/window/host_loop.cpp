/*
 * Asks the pacer how many frames are due, then runs each as input, hooks and engine frame in turn,
 * stopping early if the game ends.
 */
#include "runtime/platform/window/host_loop.hpp"

#include "runtime/engine.hpp"

#include <algorithm>

namespace rt::window {

HostLoop::HostLoop(Engine& engine, InputTracker& input, FrameHooks hooks, std::uint64_t max_frames)
    : engine_(engine), input_(input), hooks_(std::move(hooks)),
      pacer_(engine.room_speed(), kMaxBatch), max_frames_(max_frames) {}

void HostLoop::start(double now) {
    pacer_.start(now);
    started_ = true;
}

int HostLoop::run_due(double now) {
    return run(pacer_.due(now));
}

int HostLoop::run(int n) {
    // Capped before the loop, so the frame marked as shown is the last that may run: with a limit
    // of 100 and 99 run, a batch of 3 becomes 1.
    if (max_frames_ > 0) n = int(std::min<std::uint64_t>(std::uint64_t(n), max_frames_ - ran_));
    int done = 0;
    for (; done < n && engine_.running(); ++done) {
        // Feeding empties the latches, so a quick tap reaches just the first frame of a batch.
        input_.feed(engine_.input());
        hooks_.set_shown(done == n - 1);
        if (hooks_.before) hooks_.before(engine_);
        engine_.frame();
        if (hooks_.after) hooks_.after(engine_);
        ++ran_;
    }
    return done;
}

bool HostLoop::finished() const {
    return !engine_.running() || (max_frames_ > 0 && ran_ >= max_frames_);
}

Size HostLoop::room() const {
    return {double(engine_.room_width()), double(engine_.room_height())};
}

} // namespace rt::window
