/*
 * Serves a piece as consecutive slices: each read carries on from the position the last one left,
 * and a loop goes back to the start in mid-read.
 */
#include "runtime/score_stream.hpp"

#include <algorithm>

namespace rt {

// An empty piece is not looped, or read would spin forever on slices of no samples.
ScoreStream::ScoreStream(std::shared_ptr<const ScoreRender> piece, bool loop)
    : piece_(std::move(piece)), loop_(loop && piece_->size() > 0) {}

std::size_t ScoreStream::read(float* out, std::size_t count) {
    const std::size_t size = piece_->size();
    std::size_t done = 0;
    while (done < count && (loop_ || at_ < size)) {
        if (at_ == size) at_ = 0;
        std::size_t n = std::min(count - done, size - at_);
        piece_->render(at_, n, out + done);
        done += n;
        at_ += n;
    }
    std::fill(out + done, out + count, 0.0f);
    return done;
}

} // namespace rt
