#pragma once
// Runs the logic at a fixed rate whatever the display's refresh. Deadlines lie
// on a fixed grid from the start, so the rate never drifts; after a stall at
// most `max_batch` frames run back to back and the rest are dropped, so the
// game never runs fast to make up for lost time.

#include <algorithm>
#include <cmath>

namespace rt::window {

class FramePacer {
  public:
    FramePacer(double fps, int max_batch) : period_(1.0 / fps), max_batch_(max_batch) {}

    // The first frame is due at once.
    void start(double now) { next_ = now; }

    // How many frames to run at time `now` (seconds).
    int due(double now) {
        if (now < next_) return 0;
        double late = std::floor((now - next_) / period_) + 1;
        next_ += late * period_;
        return static_cast<int>(std::min<double>(late, max_batch_));
    }

    double seconds_to_next(double now) const { return std::max(0.0, next_ - now); }
    double period() const { return period_; }

  private:
    double period_;
    int max_batch_;
    double next_ = 0;
};

} // namespace rt::window
