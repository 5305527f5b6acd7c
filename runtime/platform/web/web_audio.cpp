#include "runtime/platform/web/web_audio.hpp"

#include "runtime/mix_limit.hpp"
#include "runtime/platform/web/skies_web.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace rt::web {

namespace {

// A piece is queued this far ahead of the clock: a frame of 100 ms (a slow
// phone's, or one throttled) is far from draining it.
constexpr double kAheadSeconds = 1.0;
// Where a stream's first slice is placed after the clock, so it is not late.
constexpr double kStartSeconds = 0.05;
constexpr std::size_t kSliceSamples = 2048; // rendered and queued at a time
constexpr int kMaxSlicesPerFrame = 4;       // a queue filling from empty takes a few frames

// The page's wave shaper takes the mix scaled into -1..1 and holds its ends
// beyond that: a sum over 16 (some twenty-five loud effects at once) stays at
// the curve's end, still under full scale. A point every 1/320 puts one on
// the threshold, so the curve is exactly straight below it.
constexpr float kShaperRange = 16;
constexpr int kShaperPoints = 2 * 16 * 320 + 1;

} // namespace

WebAudio::WebAudio(std::vector<SoundRecipe> sounds) : rate_(page_audio_rate()) {
    for (SoundRecipe& r : sounds) {
        if (r.score)
            pieces_[r.name] = std::make_shared<const ScoreRender>(r.score, rate_);
        else
            sounds_.push_back(std::move(r));
    }
    std::vector<float> curve = mix_limit_table(kShaperRange, kShaperPoints);
    page_audio_limit(curve.data(), int(curve.size()), kShaperRange);
}

void WebAudio::feed(double clock, double until_ms) {
    slice_.resize(kSliceSamples);
    const auto now = std::int64_t(std::floor(clock * rate_));
    const auto ahead = std::int64_t(std::ceil((clock + kAheadSeconds) * rate_));
    for (Stream& s : streams_) {
        // Placed on a whole sample, so every slice after it joins exactly; a
        // queue that ran dry (the page held up) starts again just ahead.
        if (s.next < now) s.next = std::int64_t(std::ceil((clock + kStartSeconds) * rate_));
        for (int slices = 0; slices < kMaxSlicesPerFrame && s.next < ahead && !s.reader.ended();
             ++slices) {
            std::size_t n = s.reader.read(slice_.data(), slice_.size());
            if (n == 0) break;
            page_audio_queue(s.name.c_str(), slice_.data(), int(n), rate_, double(s.next) / rate_);
            s.next += std::int64_t(n);
            if (emscripten_get_now() >= until_ms) break;
        }
    }
    std::erase_if(streams_, [](const Stream& s) { return s.reader.ended(); });
}

bool WebAudio::tick(double budget_ms) {
    double until = emscripten_get_now() + budget_ms;
    if (double clock = page_audio_clock(); clock >= 0 && !streams_.empty()) feed(clock, until);
    if (made_ < sounds_.size()) {
        do {
            std::vector<float> samples = synthesize(sounds_[made_], rate_);
            page_audio_add(sounds_[made_].name.c_str(), samples.data(), int(samples.size()), rate_);
        } while (++made_ < sounds_.size() && emscripten_get_now() < until);
        if (made_ == sounds_.size()) {
            sounds_.clear();
            made_ = 0;
        }
    }
    return !sounds_.empty();
}

void WebAudio::start(const std::string& name, bool loop) {
    streams_.push_back({name, ScoreStream(pieces_.at(name), loop)});
}

void WebAudio::play(const std::string& sound) {
    // A piece asked for while the context is held would sound when it starts.
    if (!pieces_.count(sound))
        page_audio_play(sound.c_str());
    else if (page_audio_running())
        start(sound, false);
}

void WebAudio::loop(const std::string& sound) {
    if (pieces_.count(sound))
        start(sound, true);
    else
        page_audio_loop(sound.c_str());
}

void WebAudio::stop(const std::string& sound) {
    std::erase_if(streams_, [&](const Stream& s) { return s.name == sound; });
    page_audio_stop(sound.c_str());
}

} // namespace rt::web
