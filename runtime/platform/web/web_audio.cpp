#include "runtime/platform/web/web_audio.hpp"

#include "runtime/mix_limit.hpp"
#include "runtime/platform/web/skies_web.hpp"

#include <emscripten.h>

#include <algorithm>

namespace rt::web {

namespace {

constexpr std::size_t kSliceSamples = 8192; // of a piece, between looks at the clock

// The page's wave shaper takes the mix scaled into -1..1 and holds its ends
// beyond that: a sum over 16 (some twenty-five loud effects at once) stays at
// the curve's end, still under full scale. A point every 1/320 puts one on
// the threshold, so the curve is exactly straight below it.
constexpr float kShaperRange = 16;
constexpr int kShaperPoints = 2 * 16 * 320 + 1;

} // namespace

WebAudio::WebAudio(std::vector<SoundRecipe> sounds)
    : sounds_(std::move(sounds)), rate_(page_audio_rate()) {
    std::vector<float> curve = mix_limit_table(kShaperRange, kShaperPoints);
    page_audio_limit(curve.data(), int(curve.size()), kShaperRange);
}

bool WebAudio::render_slice() {
    Piece& p = *piece_;
    std::size_t n = std::min(kSliceSamples, p.samples.size() - p.done);
    p.render.render(p.done, n, p.samples.data() + p.done);
    p.done += n;
    if (p.done < p.samples.size()) return false;
    page_audio_add(p.name.c_str(), p.samples.data(), int(p.samples.size()), rate_);
    piece_.reset();
    return true;
}

bool WebAudio::make_some(double budget_ms) {
    double until = emscripten_get_now() + budget_ms;
    while (piece_ || made_ < sounds_.size()) {
        if (piece_) {
            render_slice();
        } else if (const SoundRecipe& r = sounds_[made_++]; r.score) {
            piece_.emplace(Piece{r.name, ScoreRender(r.score, rate_), {}, 0});
            piece_->samples.resize(piece_->render.size());
        } else {
            std::vector<float> samples = synthesize(r, rate_);
            page_audio_add(r.name.c_str(), samples.data(), int(samples.size()), rate_);
        }
        if (emscripten_get_now() >= until) break;
    }
    if (!piece_ && made_ == sounds_.size()) sounds_.clear();
    return piece_ || !sounds_.empty();
}

void WebAudio::play(const std::string& sound) {
    page_audio_play(sound.c_str());
}

void WebAudio::loop(const std::string& sound) {
    page_audio_loop(sound.c_str());
}

void WebAudio::stop(const std::string& sound) {
    page_audio_stop(sound.c_str());
}

} // namespace rt::web
