#pragma once
// The sprites' pictures, made from their looks (sprite_look.hpp) as rooms
// need them: a room's own before its first frame, the rest ahead of need on
// a thread of their own (art_worker.hpp). Pictures are rasterized at the
// output's scale, so that one texture pixel lands on one screen pixel
// whatever the window's size.

#include "runtime/platform/sdl/art_worker.hpp"
#include "runtime/sprite.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace rt::sdl {

class TextCache;

struct Picture {
    const SpriteLook* look = nullptr;
    std::string svg;   // the look's file's contents
    int columns = 1;   // frames side by side in the texture (a placeholder has one box)
    bool made = false; // at the present scale (its texture may still have failed)
    SDL_Texture* texture = nullptr;
    int texture_w = 0, texture_h = 0;
    bool opaque = false; // no transparent pixel: copied, not blended, when drawn whole
    std::string under_svg;
    SDL_Texture* under = nullptr;

    bool placeholder() const { return look->placeholder(); }
};

class SpriteArt {
  public:
    // Reads every sprite's picture files and checks that each is a whole SVG
    // document. Throws AssetError naming the file at fault.
    SpriteArt(SDL_Renderer* renderer, TextCache& text, const SpriteBank& sprites);
    ~SpriteArt();
    SpriteArt(const SpriteArt&) = delete;
    SpriteArt& operator=(const SpriteArt&) = delete;

    // Drops every texture and makes them again at `scale` output pixels per
    // room pixel: the present room's at once, the rest ahead of need.
    void build(double scale);
    double scale() const { return scale_; }
    // At a room's start: `now` made at once, then `soon` and every other
    // picture ahead of need.
    void prepare(const std::vector<const Sprite*>& now, const std::vector<const Sprite*>& soon);
    // The sprite's picture, made at once if it is not made yet; throws
    // AssetError naming a picture file that cannot be drawn.
    const Picture* find(const Sprite& sprite);
    // The sprite's picture if it is made at the present scale, else nullptr.
    const Picture* held(const Sprite& sprite) const;
    // Once a frame: textures for a few of the pictures the worker has made.
    void pump();

  private:
    RasterJob job(const Sprite* sprite, const Picture& p) const;
    // Makes the picture's texture from `r` (or its placeholder); rethrows its error.
    void install(const Sprite* sprite, Picture& p, Raster r);
    void make_now(const std::vector<const Sprite*>& sprites);
    // Queues every picture not made yet, `first` ahead of the rest.
    void schedule(const std::vector<const Sprite*>& first);
    void take_finished();
    void drop_textures();

    SDL_Renderer* renderer_;
    TextCache& text_;
    double scale_ = 0;
    std::uint64_t generation_ = 0; // one for each scale the pictures were made at
    std::uint32_t opaque_format_ = 0, blend_format_ = 0;
    std::unordered_map<const Sprite*, Picture> pictures_; // never rehashed: the worker reads it
    std::vector<const Sprite*> order_;                    // every sprite, in the bank's order
    std::vector<const Sprite*> now_, soon_;               // the present room's lists
    bool prepared_ = false;                               // a room has started
    std::vector<Raster> ready_;                           // made, waiting for their texture
    ArtWorker worker_;                                    // last: stops first
};

} // namespace rt::sdl
