#include "runtime/platform/sdl/sprite_art.hpp"

#include "runtime/file_read.hpp"
#include "runtime/platform/sdl/text.hpp"
#include "runtime/platform/window/sprite_place.hpp"
#include "runtime/svg_document.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <iostream>
#include <thread>
#include <vector>

namespace rt::sdl {

namespace {

std::string read_file(const std::filesystem::path& file) {
    ReadResult got = read_regular_file(file, kPictureFileCap);
    if (!got.text || got.text->empty())
        throw AssetError(file.string() + ": cannot read picture" +
                         (got.error.empty() ? "" : " (" + got.error + ")"));
    return std::move(*got.text);
}

Picture read_picture(const Sprite& s) {
    Picture p;
    p.look = &s.look;
    p.columns = s.look.columns(s.frames);
    if (!s.look.placeholder()) p.svg = read_file(s.look.file);
    if (!s.look.under.empty()) p.under_svg = read_file(s.look.under);
    return p;
}

SDL_Surface* rasterize(const std::string& svg, const std::filesystem::path& file, int w, int h) {
    // The reader would draw a cut-off file as far as it goes.
    if (!is_whole_svg(svg)) throw AssetError(file.string() + ": not a whole SVG document");
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_isSVG(rw) ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    SDL_RWclose(rw);
    if (!surface) throw AssetError(file.string() + ": not a readable SVG picture");
    return surface;
}

// Whether every pixel of a 32-bit surface is fully opaque.
bool opaque(SDL_Surface* s) {
    if (s->format->BytesPerPixel != 4 || !s->format->Amask) return false;
    SDL_LockSurface(s);
    bool all = true;
    for (int y = 0; all && y < s->h; ++y) {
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

constexpr Uint32 kNoFormat = SDL_PIXELFORMAT_UNKNOWN;

// The window's pixel format when the renderer keeps textures in it, so that
// an opaque picture is copied to the window as it is, not converted pixel by
// pixel at every draw; kNoFormat otherwise.
Uint32 window_format(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : kNoFormat;
    SDL_RendererInfo info;
    if (format == kNoFormat || SDL_ISPIXELFORMAT_ALPHA(format) ||
        SDL_GetRendererInfo(renderer, &info) != 0)
        return kNoFormat;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == format) return format;
    return kNoFormat;
}

SDL_Texture* texture_in(SDL_Renderer* renderer, SDL_Surface* surface, Uint32 format) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
    if (!converted) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, converted->w, converted->h);
    if (t && SDL_UpdateTexture(t, nullptr, converted->pixels, converted->pitch) != 0) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    SDL_FreeSurface(converted);
    return t;
}

SDL_Texture* make_texture(SDL_Renderer* renderer, SDL_Surface* surface, bool is_opaque) {
    const Uint32 format = is_opaque ? window_format(renderer) : kNoFormat;
    SDL_Texture* t = format != kNoFormat ? texture_in(renderer, surface, format) : nullptr;
    if (!t) t = SDL_CreateTextureFromSurface(renderer, surface);
    if (!t) return nullptr;
    // Opaque pictures (the backdrops) are copied rather than blended: on a
    // renderer without a GPU that is most of a frame's work.
    SDL_SetTextureBlendMode(t, is_opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// A faintly filled box outlined in the sprite's colour, with its name.
SDL_Surface* placeholder(const Sprite& s, TextCache& text, window::PixelSize size, double scale) {
    const int w = size.w, h = size.h;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const SDL_PixelFormat* f = surface->format;
    const Color c = s.look.color;
    const window::PlaceholderMarks marks = window::placeholder_marks(scale);
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(f, c.r, c.g, c.b, Uint8(std::lround(marks.fill_alpha * 255))));
    const int t = marks.edge;
    Uint32 edge = SDL_MapRGBA(f, c.r, c.g, c.b, 255);
    SDL_Rect edges[] = {{0, 0, w, t}, {0, h - t, w, t}, {0, 0, t, h}, {w - t, 0, t, h}};
    SDL_FillRects(surface, edges, 4, edge);
    if (SDL_Surface* name = text.render(text.default_font(), s.name, marks.name_px)) {
        SDL_SetSurfaceColorMod(name, c.r, c.g, c.b);
        SDL_Rect at{int(marks.name_at.x), int(marks.name_at.y), 0, 0};
        SDL_BlitSurface(name, nullptr, surface, &at);
        SDL_FreeSurface(name);
    }
    return surface;
}

} // namespace

SpriteArt::SpriteArt(SDL_Renderer* renderer, TextCache& text, const SpriteBank& sprites)
    : renderer_(renderer), text_(text) {
    for (const Sprite* s : sprites.all())
        pictures_.emplace(s, read_picture(*s));
}

SpriteArt::~SpriteArt() {
    for (auto& [sprite, p] : pictures_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        if (p.under) SDL_DestroyTexture(p.under);
    }
}

void SpriteArt::build(double scale) {
    scale_ = scale;
    struct Job {
        const Sprite* sprite;
        Picture* picture;
        int w, h;
        SDL_Surface* surface = nullptr;
        SDL_Surface* track = nullptr;
        std::exception_ptr error;
        bool opaque = false;
    };
    std::vector<Job> jobs;
    for (auto& [sprite, p] : pictures_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        if (p.under) SDL_DestroyTexture(p.under);
        p.texture = p.under = nullptr;
        const window::PixelSize size = window::art_frame_size(*sprite, scale);
        jobs.push_back({sprite, &p, size.w, size.h, nullptr, nullptr, nullptr, false});
    }
    // The costliest first, so that no large picture is left for the end.
    auto cost = [](const Job& j) {
        return double(j.picture->svg.size() + j.picture->under_svg.size()) * j.w * j.h *
               j.picture->columns;
    };
    std::sort(jobs.begin(), jobs.end(),
              [&](const Job& a, const Job& b) { return cost(a) > cost(b); });
    // Rasterizing is most of the start-up time, and each picture stands alone:
    // spread it over the cores. Textures are made on this thread afterwards.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            Job& j = jobs[i];
            if (j.picture->placeholder()) continue; // uses the text library: not here
            try {
                j.surface =
                    rasterize(j.picture->svg, j.picture->look->file, j.w * j.picture->columns, j.h);
                j.opaque = opaque(j.surface);
                if (!j.picture->under_svg.empty())
                    j.track = rasterize(j.picture->under_svg, j.picture->look->under, j.w, j.h);
            } catch (...) {
                j.error = std::current_exception();
            }
        }
    };
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < n; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& t : workers)
        t.join();

    std::exception_ptr first_error;
    for (Job& j : jobs) {
        if (j.error && !first_error) first_error = j.error;
        if (!j.surface && !j.error && j.picture->placeholder())
            j.surface = placeholder(*j.sprite, text_, {j.w, j.h}, scale);
        Picture& p = *j.picture;
        if (j.surface && !first_error) {
            p.texture = make_texture(renderer_, j.surface, j.opaque);
            p.opaque = j.opaque;
            p.texture_w = j.surface->w;
            p.texture_h = j.surface->h;
            // Too large for the renderer, most likely: a long strip of frames.
            if (!p.texture)
                std::cerr << "sprites: cannot draw " << j.sprite->name << " (" << SDL_GetError()
                          << ")\n";
            if (p.texture && j.track) p.under = make_texture(renderer_, j.track, false);
        }
        if (j.surface) SDL_FreeSurface(j.surface);
        if (j.track) SDL_FreeSurface(j.track);
    }
    if (first_error) std::rethrow_exception(first_error);
}

const Picture* SpriteArt::find(const Sprite& sprite) const {
    auto it = pictures_.find(&sprite);
    return it == pictures_.end() ? nullptr : &it->second;
}

} // namespace rt::sdl
