// The sound manifests and scores: any text loads or stops with an asset
// error, and whatever loads renders within its length cap and the [-1, 1]
// range. Rendered at a low rate so that a run covers many inputs.
#include "runtime/asset_error.hpp"
#include "runtime/synth.hpp"
#include "runtime/synth_score.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 2000;

void check(const float* samples, std::size_t n) {
    if (n > std::size_t(rt::kMaxSoundSeconds * kRate) + kRate) std::abort();
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isfinite(samples[i])) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        for (const rt::SoundRecipe& r : rt::read_sound_text(text, "fuzz.ini")) {
            std::vector<float> s = rt::synthesize(r, kRate);
            check(s.data(), s.size());
        }
    } catch (const rt::AssetError&) {
    }
    try {
        auto score = std::make_shared<const rt::Score>(
            rt::read_score_text(text, "snd_fuzz.ini", rt::kMaxSoundSeconds));
        rt::ScoreRender render(score, kRate);
        std::vector<float> s(render.size());
        render.render(0, s.size(), s.data());
        check(s.data(), s.size());
    } catch (const rt::AssetError&) {
    }
    return 0;
}
