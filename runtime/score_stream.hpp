#pragma once
// A piece played as a stream: the next samples of a ScoreRender, a slice at a
// time, so no buffer of the piece's whole length need exist. A loop wraps at
// its end into its start; a piece played once ends.

#include "runtime/synth_score.hpp"

#include <cstddef>
#include <memory>

namespace rt {

class ScoreStream {
  public:
    ScoreStream(std::shared_ptr<const ScoreRender> piece, bool loop);

    // Writes the next `count` samples into `out` and returns how many are the
    // piece's: fewer only once a piece played once has ended (the rest silence).
    std::size_t read(float* out, std::size_t count);
    bool ended() const { return !loop_ && at_ >= piece_->size(); }

  private:
    std::shared_ptr<const ScoreRender> piece_;
    bool loop_;
    std::size_t at_ = 0;
};

} // namespace rt
