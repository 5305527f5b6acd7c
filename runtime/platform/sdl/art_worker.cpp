/*
 * Turns SVG text into pixel surfaces, either as one batch spread over threads or one by one on a
 * background thread. For the latter, schedule fills a queue, run takes jobs from its front and
 * appends the results to a finished list, and take_done or claim moves them out to the caller. One
 * mutex guards the queue, the finished list, the sprite in hand and the stop flag, and it is
 * released while a picture is drawn. A failed picture travels as an exception pointer inside its
 * Raster, so it does not end the thread.
 */
#include "runtime/platform/sdl/art_worker.hpp"

#include "runtime/asset_error.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace rt::sdl {

namespace {

SDL_Surface* load_svg(const std::string& svg, const std::filesystem::path& file, int w, int h) {
    // The stream only borrows the bytes of svg, and the sized loader leaves it open, so it is
    // closed below on success and failure alike.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_isSVG(rw) ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    SDL_RWclose(rw);
    if (!surface) throw AssetError(file.string() + ": not a readable SVG picture");
    return surface;
}

// Whether every pixel of a 32-bit surface is fully opaque.
bool all_opaque(SDL_Surface* s) {
    // A surface without an alpha mask also answers false here, and so takes the blending format in
    // rasterize.
    if (s->format->BytesPerPixel != 4 || !s->format->Amask) return false;
    SDL_LockSurface(s);
    bool all = true;
    for (int y = 0; all && y < s->h; ++y) {
        // pitch counts bytes and may include padding, so the row is found in bytes before the cast
        // to pixels.
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & s->format->Amask) != s->format->Amask) {
                all = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return all;
}

// The surface in `format` (the renderer's, so that drawing it converts
// nothing), or as it is when there is none or the conversion fails.
SDL_Surface* in_format(SDL_Surface* s, Uint32 format) {
    // Takes over s: after a conversion the old surface is freed, so a caller may go on only with
    // the returned pointer.
    if (format == SDL_PIXELFORMAT_UNKNOWN || s->format->format == format) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, format, 0);
    if (!converted) return s;
    SDL_FreeSurface(s);
    return converted;
}

} // namespace

Raster::Raster(Raster&& other) noexcept
    : sprite(other.sprite), generation(other.generation),
      surface(std::exchange(other.surface, nullptr)), track(std::exchange(other.track, nullptr)),
      opaque(other.opaque), error(std::move(other.error)) {}

Raster& Raster::operator=(Raster&& other) noexcept {
    // What this held goes with `other`, and is freed with it.
    std::swap(sprite, other.sprite);
    std::swap(generation, other.generation);
    std::swap(surface, other.surface);
    std::swap(track, other.track);
    std::swap(opaque, other.opaque);
    std::swap(error, other.error);
    return *this;
}

Raster::~Raster() {
    if (surface) SDL_FreeSurface(surface);
    if (track) SDL_FreeSurface(track);
}

Raster rasterize(const RasterJob& job) {
    Raster r;
    r.sprite = job.sprite;
    r.generation = job.generation;
    try {
        // The frames lie side by side in one surface: 4 columns of 64 by 32 pixels give 256 by 32.
        r.surface = load_svg(*job.svg, *job.file, job.w * job.columns, job.h);
        // Must come before the conversion, since the answer chooses the format.
        r.opaque = all_opaque(r.surface);
        r.surface = in_format(r.surface, r.opaque ? job.opaque_format : job.blend_format);
        if (job.under_svg && !job.under_svg->empty())
            r.track = in_format(load_svg(*job.under_svg, *job.under_file, job.w, job.h),
                                job.blend_format);
    } catch (...) {
        // When only the track fails, surface is already set, so error has to be looked at first.
        r.error = std::current_exception();
    }
    return r;
}

std::vector<Raster> rasterize_all(std::vector<RasterJob> jobs) {
    // The costliest first, so that no large picture is left for the end.
    auto cost = [](const RasterJob& j) {
        // The product is taken in double, which cannot wrap around: 2000 bytes at 100 by 100 in 4
        // columns cost 80 million.
        return double(j.svg->size() + (j.under_svg ? j.under_svg->size() : 0)) * j.w * j.h *
               j.columns;
    };
    std::sort(jobs.begin(), jobs.end(),
              [&](const RasterJob& a, const RasterJob& b) { return cost(a) > cost(b); });
    // Results follow the sorted order, not the caller's; match them by sprite.
    std::vector<Raster> out(jobs.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each next++ hands an index to one thread alone, so the slots of out need no lock.
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            out[i] = rasterize(jobs[i]);
    };
    // hardware_concurrency may return 0, which the clamp makes 1. The calling thread works too: 8
    // cores and 3 jobs start 2 helpers.
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < n && t < jobs.size(); ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers)
        t.join();
    return out;
}

ArtWorker::ArtWorker() : thread_([this] { run(); }) {}

ArtWorker::~ArtWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void ArtWorker::schedule(std::vector<RasterJob> jobs) {
    {
        std::lock_guard lock(mutex_);
        waiting_.assign(jobs.begin(), jobs.end());
    }
    wake_.notify_all();
}

void ArtWorker::clear() {
    // Declared before the lock so that it is destroyed after it: the surfaces are freed with the
    // mutex already released.
    std::vector<Raster> dropped;
    std::lock_guard lock(mutex_);
    waiting_.clear();
    dropped.swap(done_); // the picture in hand is dropped by its old generation
}

std::vector<Raster> ArtWorker::take_done() {
    std::vector<Raster> out;
    std::lock_guard lock(mutex_);
    out.swap(done_);
    return out;
}

std::optional<Raster> ArtWorker::claim(const Sprite* sprite) {
    std::unique_lock lock(mutex_);
    // Comes before the wait, which releases the mutex: otherwise the worker could start on this
    // very job meanwhile.
    std::erase_if(waiting_, [sprite](const RasterJob& j) { return j.sprite == sprite; });
    finished_.wait(lock, [&] { return in_hand_ != sprite; });
    auto it = std::find_if(done_.begin(), done_.end(),
                           [sprite](const Raster& r) { return r.sprite == sprite; });
    if (it == done_.end()) return std::nullopt;
    Raster r = std::move(*it);
    done_.erase(it);
    return r;
}

void ArtWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
        if (stop_) return;
        const RasterJob job = waiting_.front();
        waiting_.pop_front();
        // Set under the same lock as the removal from the queue, so claim cannot find the sprite
        // in neither place.
        in_hand_ = job.sprite;
        lock.unlock();
        Raster r = rasterize(job);
        lock.lock();
        // Clearing the hand and storing the result share one lock, so a claim that wakes up finds
        // the picture in done_.
        in_hand_ = nullptr;
        done_.push_back(std::move(r));
        finished_.notify_all();
    }
}

} // namespace rt::sdl
