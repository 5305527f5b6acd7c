#include "runtime/mixer.hpp"

#include "runtime/mix_limit.hpp"

#include <algorithm>

namespace rt {

void Mixer::add(const std::string& name, std::vector<float> samples) {
    std::lock_guard lock(mutex_);
    auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        sounds_.emplace(name, std::move(samples));
        return;
    }
    stop_locked(&it->second);
    it->second = std::move(samples);
}

bool Mixer::has(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return sounds_.count(name) > 0;
}

void Mixer::play(const std::string& name, bool loop) {
    std::lock_guard lock(mutex_);
    auto it = sounds_.find(name);
    if (it == sounds_.end() || it->second.empty() || voices_.size() >= kVoices) return;
    voices_.push_back({&it->second, 0, loop});
}

void Mixer::stop(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = sounds_.find(name);
    if (it != sounds_.end()) stop_locked(&it->second);
}

void Mixer::stop_locked(const std::vector<float>* samples) {
    std::erase_if(voices_, [&](const Voice& v) { return v.samples == samples; });
}

bool Mixer::playing(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return false;
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.samples == &it->second; });
}

void Mixer::mix(std::int16_t* out, std::size_t frames, int channels) {
    std::lock_guard lock(mutex_);
    sum_.assign(frames, 0.0f);
    for (Voice& v : voices_) {
        const std::vector<float>& s = *v.samples;
        for (std::size_t done = 0; done < frames;) {
            std::size_t n = std::min(frames - done, s.size() - v.at);
            for (std::size_t i = 0; i < n; ++i)
                sum_[done + i] += s[v.at + i];
            done += n;
            v.at += n;
            if (v.at < s.size()) continue;
            if (!v.loop) break;
            v.at = 0;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.samples->size(); });
    for (std::size_t i = 0; i < frames; ++i) {
        std::int16_t s = sample_s16(mix_limit(sum_[i]));
        for (int c = 0; c < channels; ++c)
            *out++ = s;
    }
}

} // namespace rt
