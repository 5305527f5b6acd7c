#pragma once
// Rasterizes sprites' pictures on a thread of its own, ahead of need, so that
// a room's first frame waits only for the pictures that room draws. It makes
// surfaces only: textures belong to the renderer's thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace rt {
struct Sprite;
}

namespace rt::sdl {

// One picture to rasterize; the texts it points at outlive the worker.
struct RasterJob {
    const Sprite* sprite = nullptr;
    const std::string* svg = nullptr;
    const std::filesystem::path* file = nullptr;
    const std::string* under_svg = nullptr; // empty: no track
    const std::filesystem::path* under_file = nullptr;
    int w = 0, h = 0, columns = 1; // one frame's output pixels, frames side by side
    std::uint32_t opaque_format = 0, blend_format = 0; // 0: as the loader makes them
    std::uint64_t generation = 0;                      // the scale it was asked at
};

// What became of a job. Owns its surfaces until they are taken.
struct Raster {
    const Sprite* sprite = nullptr;
    std::uint64_t generation = 0;
    SDL_Surface* surface = nullptr;
    SDL_Surface* track = nullptr;
    bool opaque = false;
    std::exception_ptr error; // an AssetError naming the file

    Raster() = default;
    Raster(Raster&& other) noexcept;
    Raster& operator=(Raster&& other) noexcept;
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;
};

// Rasterizes one job on the calling thread; never throws.
Raster rasterize(const RasterJob& job);
// Rasterizes them all at once, spread over the cores.
std::vector<Raster> rasterize_all(std::vector<RasterJob> jobs);

class ArtWorker {
  public:
    ArtWorker();
    ~ArtWorker(); // waits for the picture in hand at most
    ArtWorker(const ArtWorker&) = delete;
    ArtWorker& operator=(const ArtWorker&) = delete;

    // Replaces what is waiting with `jobs`, made in their order. Pictures
    // already made and not yet taken stay.
    void schedule(std::vector<RasterJob> jobs);
    // Drops everything waiting or made (a new scale).
    void clear();
    // Made pictures, in the order they were made.
    std::vector<Raster> take_done();
    // The sprite's picture if it is made or in hand (then waited for); none
    // if it was only waiting, which it no longer is.
    std::optional<Raster> claim(const Sprite* sprite);

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<RasterJob> waiting_;
    std::vector<Raster> done_;
    const Sprite* in_hand_ = nullptr;
    bool stop_ = false;
    std::thread thread_; // last: starts once the rest is ready
};

} // namespace rt::sdl
