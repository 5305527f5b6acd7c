#pragma once
// The sprites' pictures, made at start-up from their manifest keys:
//   file  = plane.svg     the picture; frames side by side when frames > 1 and
//                         there is no label or fill
//   label = Stage %d      every frame is the picture plus this text, %d its number
//   label_size = 24       with label: the text's height in room pixels (else
//                         a part of the picture's height)
//   fill  = horizontal    frame i shows the picture's left i/(frames-1)
//   under = track.svg     with fill: drawn whole beneath it (the empty track)
//   color = #d04040       the outlined box drawn while a sprite has no picture yet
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

enum class FrameKind { strip, label, fill };

struct Picture {
    std::filesystem::path file; // empty: the placeholder box
    std::string svg;            // the file's contents
    FrameKind kind = FrameKind::strip;
    std::string label;
    int label_px = 0; // 0: by the picture's height
    Color color{170, 170, 170, 255};
    int columns = 1; // frames side by side in the texture (a placeholder has one box)
    SDL_Texture* texture = nullptr;
    int texture_w = 0, texture_h = 0;
    bool opaque = false;              // no transparent pixel: copied, not blended, when drawn whole
    std::filesystem::path under_file; // a fill's track, drawn whole beneath it
    std::string under_svg;
    SDL_Texture* under = nullptr;

    bool placeholder() const { return file.empty(); }
};

class SpriteArt {
  public:
    // Reads every sprite's picture keys and files. Throws AssetError naming
    // the manifest or picture file at fault.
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
