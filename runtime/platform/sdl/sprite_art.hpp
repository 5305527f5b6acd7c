#pragma once
// The sprites' pictures, made at start-up from their looks (sprite_look.hpp).
// Pictures are rasterized at the output's scale, so that one texture pixel
// lands on one screen pixel whatever the window's size.

#include "runtime/sprite.hpp"

#include <filesystem>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace rt::sdl {

class TextCache;

struct Picture {
    const SpriteLook* look = nullptr;
    std::string svg; // the look's file's contents
    int columns = 1; // frames side by side in the texture (a placeholder has one box)
    SDL_Texture* texture = nullptr;
    int texture_w = 0, texture_h = 0;
    bool opaque = false; // no transparent pixel: copied, not blended, when drawn whole
    std::string under_svg;
    SDL_Texture* under = nullptr;

    bool placeholder() const { return look->placeholder(); }
};

class SpriteArt {
  public:
    // Reads every sprite's picture files. Throws AssetError naming the file
    // at fault.
    SpriteArt(SDL_Renderer* renderer, TextCache& text, const SpriteBank& sprites);
    ~SpriteArt();
    SpriteArt(const SpriteArt&) = delete;
    SpriteArt& operator=(const SpriteArt&) = delete;

    // (Re)makes every texture at `scale` output pixels per room pixel; throws
    // AssetError naming a picture file that is no SVG.
    void build(double scale);
    double scale() const { return scale_; }
    const Picture* find(const Sprite& sprite) const;

  private:
    SDL_Renderer* renderer_;
    TextCache& text_;
    double scale_ = 0;
    std::unordered_map<const Sprite*, Picture> pictures_;
};

} // namespace rt::sdl
