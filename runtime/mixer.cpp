/*
 * Holds sounds by name and a list of voices that point into that map, and sums the voices into
 * 16-bit output. The mutex guards both, and stop_locked expects its caller to hold it. mix takes
 * the lock twice: first to note the streamed pieces, then, after rendering them unlocked, to add
 * everything up and drop finished voices.
 */
#include "runtime/mixer.hpp"

#include "runtime/mix_limit.hpp"

#include <algorithm>

namespace rt {

void Mixer::add(const std::string& name, std::vector<float> samples) {
    put(name, Sound{std::move(samples), nullptr});
}

void Mixer::add(const std::string& name, std::shared_ptr<const ScoreRender> piece) {
    put(name, Sound{{}, std::move(piece)});
}

void Mixer::put(const std::string& name, Sound sound) {
    std::lock_guard lock(mutex_);
    auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        sounds_.emplace(name, std::move(sound));
        return;
    }
    // The new sound reuses the same map node, so a voice left running would carry its old position
    // into the new samples.
    stop_locked(&it->second);
    it->second = std::move(sound);
}

bool Mixer::has(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return sounds_.count(name) > 0;
}

void Mixer::play(const std::string& name, bool loop) {
    std::lock_guard lock(mutex_);
    auto it = sounds_.find(name);
    if (it == sounds_.end() || voices_.size() >= kVoices) return;
    const Sound& s = it->second;
    if (s.piece) {
        if (s.piece->size() > 0)
            voices_.push_back({&s, 0, loop, std::make_shared<Stream>(s.piece, loop)});
    } else if (!s.samples.empty()) {
        // An empty sound gets no voice: looped, it would keep the copy loop in mix from ever
        // advancing.
        voices_.push_back({&s, 0, loop, nullptr});
    }
}

void Mixer::stop(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = sounds_.find(name);
    if (it != sounds_.end()) stop_locked(&it->second);
}

void Mixer::stop_locked(const Sound* sound) {
    std::erase_if(voices_, [&](const Voice& v) { return v.sound == sound; });
}

bool Mixer::playing(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return false;
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.sound == &it->second; });
}

bool Mixer::done(const Voice& v) const {
    return v.stream ? v.stream->reader.ended() : v.at >= v.sound->samples.size();
}

void Mixer::mix(std::int16_t* out, std::size_t frames, int channels) {
    // The pieces render first, unlocked: a voice started meanwhile waits for
    // the next pull, and one stopped meanwhile drops what it rendered.
    rendering_.clear();
    {
        std::lock_guard lock(mutex_);
        for (const Voice& v : voices_)
            if (v.stream) rendering_.push_back(v.stream);
    }
    // The shared pointers in rendering_ keep a stream alive here even if stop erases its voice
    // meanwhile.
    for (const auto& stream : rendering_) {
        stream->pulled.resize(frames);
        stream->reader.read(stream->pulled.data(), frames);
    }

    std::unique_lock lock(mutex_);
    sum_.assign(frames, 0.0f);
    for (Voice& v : voices_) {
        if (v.stream) {
            // A stream missing from the snapshot has not been read, so its pulled buffer may be
            // shorter than frames.
            if (std::find(rendering_.begin(), rendering_.end(), v.stream) == rendering_.end())
                continue;
            for (std::size_t i = 0; i < frames; ++i)
                sum_[i] += v.stream->pulled[i];
            continue;
        }
        const std::vector<float>& s = v.sound->samples;
        for (std::size_t done = 0; done < frames;) {
            // Copies up to the end of the sound or of the pull. A looped sound of 100 samples at
            // 90, asked for 30, gives 10, wraps to 0, gives 20 and stays at 20.
            std::size_t n = std::min(frames - done, s.size() - v.at);
            for (std::size_t i = 0; i < n; ++i)
                sum_[done + i] += s[v.at + i];
            done += n;
            v.at += n;
            if (v.at < s.size()) continue;
            // at now equals the size, so done removes the voice below; the rest of the pull gets
            // nothing from it.
            if (!v.loop) break;
            v.at = 0;
        }
    }
    std::erase_if(voices_, [this](const Voice& v) { return done(v); });
    lock.unlock();
    rendering_.clear(); // a stopped piece's reader goes here, not under the lock
    for (std::size_t i = 0; i < frames; ++i) {
        std::int16_t s = sample_s16(mix_limit(sum_[i]));
        for (int c = 0; c < channels; ++c)
            *out++ = s;
    }
}

} // namespace rt
