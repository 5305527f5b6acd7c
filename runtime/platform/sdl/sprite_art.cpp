#include "runtime/platform/sdl/sprite_art.hpp"

#include "runtime/file_read.hpp"
#include "runtime/platform/sdl/text.hpp"
#include "runtime/platform/window/sprite_place.hpp"
#include "runtime/svg_document.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace rt::sdl {

namespace {

// Textures made from finished pictures each frame: enough to keep up with
// the worker, few enough that no frame is late for it.
constexpr int kTexturesPerFrame = 3;

std::string read_svg(const std::filesystem::path& file) {
    ReadResult got = read_regular_file(file, kPictureFileCap);
    if (!got.text || got.text->empty())
        throw AssetError(file.string() + ": cannot read picture" +
                         (got.error.empty() ? "" : " (" + got.error + ")"));
    // Checked now, so that a broken file stops the game at start and not when
    // its picture is first made. The reader would draw a cut-off file as far
    // as it goes.
    if (!is_whole_svg(*got.text)) throw AssetError(file.string() + ": not a whole SVG document");
    SDL_RWops* rw = SDL_RWFromConstMem(got.text->data(), static_cast<int>(got.text->size()));
    const bool svg = IMG_isSVG(rw);
    SDL_RWclose(rw);
    if (!svg) throw AssetError(file.string() + ": not a readable SVG picture");
    return std::move(*got.text);
}

Picture read_picture(const Sprite& s) {
    Picture p;
    p.look = &s.look;
    p.columns = s.look.columns(s.frames);
    if (!s.look.placeholder()) p.svg = read_svg(s.look.file);
    if (!s.look.under.empty()) p.under_svg = read_svg(s.look.under);
    return p;
}

constexpr Uint32 kNoFormat = SDL_PIXELFORMAT_UNKNOWN;

bool renderer_keeps(SDL_Renderer* renderer, Uint32 format) {
    SDL_RendererInfo info;
    if (format == kNoFormat || SDL_GetRendererInfo(renderer, &info) != 0) return false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == format) return true;
    return false;
}

// The window's pixel format when the renderer keeps textures in it, so that
// an opaque picture is copied to the window as it is, not converted pixel by
// pixel at every draw; kNoFormat otherwise.
Uint32 window_format(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : kNoFormat;
    if (format == kNoFormat || SDL_ISPIXELFORMAT_ALPHA(format)) return kNoFormat;
    return renderer_keeps(renderer, format) ? format : kNoFormat;
}

// The window's channel order with alpha added, for blended pictures: a blend
// from any other order takes the software renderer's slow path, which swaps
// channels pixel by pixel.
Uint32 blend_format(SDL_Renderer* renderer, Uint32 window) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (window == kNoFormat || !SDL_PixelFormatEnumToMasks(window, &bpp, &r, &g, &b, &a) ||
        (bpp != 24 && bpp != 32))
        return kNoFormat;
    const Uint32 format = SDL_MasksToPixelFormatEnum(32, r, g, b, ~(r | g | b));
    return renderer_keeps(renderer, format) ? format : kNoFormat;
}

SDL_Texture* make_texture(SDL_Renderer* renderer, SDL_Surface* surface, bool is_opaque) {
    SDL_Texture* t = SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STATIC,
                                       surface->w, surface->h);
    if (t && SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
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
    : renderer_(renderer), text_(text), order_(sprites.all()) {
    opaque_format_ = window_format(renderer);
    blend_format_ = blend_format(renderer, opaque_format_);
    for (const Sprite* s : order_)
        pictures_.emplace(s, read_picture(*s));
}

SpriteArt::~SpriteArt() {
    drop_textures();
}

void SpriteArt::drop_textures() {
    for (auto& [sprite, p] : pictures_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        if (p.under) SDL_DestroyTexture(p.under);
        p.texture = p.under = nullptr;
        p.made = false;
    }
}

RasterJob SpriteArt::job(const Sprite* sprite, const Picture& p) const {
    const window::PixelSize size = window::art_frame_size(*sprite, scale_);
    return {sprite, &p.svg,    &sprite->look.file, &p.under_svg,  &sprite->look.under, size.w,
            size.h, p.columns, opaque_format_,     blend_format_, generation_};
}

void SpriteArt::build(double scale) {
    scale_ = scale;
    ++generation_;
    worker_.clear();
    ready_.clear();
    drop_textures();
    // Before the first room is known the worker waits: its work would only
    // slow the making of that room's pictures on a machine of few cores.
    if (!prepared_) return;
    make_now(now_);
    schedule(soon_);
}

void SpriteArt::prepare(const std::vector<const Sprite*>& now,
                        const std::vector<const Sprite*>& soon) {
    now_ = now;
    soon_ = soon;
    prepared_ = true;
    if (scale_ <= 0) return; // made when the scale is known
    make_now(now);
    schedule(soon);
}

void SpriteArt::install(const Sprite* sprite, Picture& p, Raster r) {
    p.made = true;
    if (r.error) std::rethrow_exception(r.error);
    if (!r.surface && p.placeholder())
        r.surface = placeholder(*sprite, text_, window::art_frame_size(*sprite, scale_), scale_);
    if (!r.surface) return;
    p.texture = make_texture(renderer_, r.surface, r.opaque);
    p.opaque = r.opaque;
    p.texture_w = r.surface->w;
    p.texture_h = r.surface->h;
    // Too large for the renderer, most likely: a long strip of frames.
    if (!p.texture)
        std::cerr << "sprites: cannot draw " << sprite->name << " (" << SDL_GetError() << ")\n";
    if (p.texture && r.track) p.under = make_texture(renderer_, r.track, false);
}

void SpriteArt::take_finished() {
    for (Raster& r : worker_.take_done())
        if (r.generation == generation_ && !pictures_.at(r.sprite).made)
            ready_.push_back(std::move(r));
}

void SpriteArt::make_now(const std::vector<const Sprite*>& sprites) {
    take_finished();
    std::vector<RasterJob> jobs;
    for (const Sprite* s : sprites) {
        auto it = pictures_.find(s);
        if (it == pictures_.end() || it->second.made) continue;
        Picture& p = it->second;
        auto ready = std::find_if(ready_.begin(), ready_.end(),
                                  [s](const Raster& r) { return r.sprite == s; });
        if (ready != ready_.end()) {
            Raster r = std::move(*ready);
            ready_.erase(ready);
            install(s, p, std::move(r));
        } else if (std::optional<Raster> r = worker_.claim(s); r && r->generation == generation_) {
            install(s, p, std::move(*r));
        } else if (p.placeholder()) {
            install(s, p, Raster{}); // uses the text library: on this thread only
        } else {
            jobs.push_back(job(s, p));
        }
    }
    for (Raster& r : rasterize_all(std::move(jobs))) {
        const Sprite* s = r.sprite;
        install(s, pictures_.at(s), std::move(r));
    }
}

void SpriteArt::schedule(const std::vector<const Sprite*>& first) {
    std::vector<RasterJob> jobs;
    auto add = [&](const Sprite* s) {
        auto it = pictures_.find(s);
        if (it == pictures_.end() || it->second.made || it->second.placeholder()) return;
        const bool ready = std::any_of(ready_.begin(), ready_.end(),
                                       [s](const Raster& r) { return r.sprite == s; });
        const bool queued = std::any_of(jobs.begin(), jobs.end(),
                                        [s](const RasterJob& j) { return j.sprite == s; });
        if (!ready && !queued) jobs.push_back(job(s, it->second));
    };
    for (const Sprite* s : first)
        add(s);
    for (const Sprite* s : order_)
        add(s);
    worker_.schedule(std::move(jobs));
}

void SpriteArt::pump() {
    take_finished();
    const int n = std::min<int>(kTexturesPerFrame, int(ready_.size()));
    std::vector<Raster> batch(std::make_move_iterator(ready_.begin()),
                              std::make_move_iterator(ready_.begin() + n));
    ready_.erase(ready_.begin(), ready_.begin() + n);
    for (Raster& r : batch) {
        const Sprite* s = r.sprite;
        Picture& p = pictures_.at(s);
        if (!p.made) install(s, p, std::move(r));
    }
}

const Picture* SpriteArt::find(const Sprite& sprite) {
    auto it = pictures_.find(&sprite);
    if (it == pictures_.end()) return nullptr;
    if (!it->second.made && scale_ > 0) make_now({&sprite});
    return &it->second;
}

const Picture* SpriteArt::held(const Sprite& sprite) const {
    auto it = pictures_.find(&sprite);
    return it != pictures_.end() && it->second.made ? &it->second : nullptr;
}

} // namespace rt::sdl
