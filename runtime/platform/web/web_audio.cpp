#include "runtime/platform/web/web_audio.hpp"

#include <emscripten.h>

namespace rt::web {

namespace {

// clang-format off
EM_JS(int, js_audio_rate, (), { return SkiesWeb.audio.rate(); });
EM_JS(void, js_audio_add, (const char* name, const float* samples, int count, int rate), {
    SkiesWeb.audio.add(UTF8ToString(name), HEAPF32.slice(samples >> 2, (samples >> 2) + count),
                       rate);
});
EM_JS(void, js_audio_play, (const char* name), { SkiesWeb.audio.play(UTF8ToString(name)); });
EM_JS(void, js_audio_loop, (const char* name), { SkiesWeb.audio.loop(UTF8ToString(name)); });
EM_JS(void, js_audio_stop, (const char* name), { SkiesWeb.audio.stop(UTF8ToString(name)); });
// clang-format on

} // namespace

WebAudio::WebAudio(std::vector<SoundRecipe> sounds)
    : sounds_(std::move(sounds)), rate_(js_audio_rate()) {}

bool WebAudio::make_some(double budget_ms) {
    double until = emscripten_get_now() + budget_ms;
    while (made_ < sounds_.size()) {
        const SoundRecipe& r = sounds_[made_++];
        std::vector<float> samples = synthesize(r, rate_);
        js_audio_add(r.name.c_str(), samples.data(), int(samples.size()), rate_);
        if (emscripten_get_now() >= until) break;
    }
    if (made_ == sounds_.size()) sounds_.clear();
    return !sounds_.empty();
}

void WebAudio::play(const std::string& sound) {
    js_audio_play(sound.c_str());
}

void WebAudio::loop(const std::string& sound) {
    js_audio_loop(sound.c_str());
}

void WebAudio::stop(const std::string& sound) {
    js_audio_stop(sound.c_str());
}

} // namespace rt::web
