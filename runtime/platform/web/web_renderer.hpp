#pragma once
// Draws the engine's frame on the page's canvas. The room is letterboxed in
// the screen's backing pixels (its CSS size times the device's pixel ratio) by
// the same fit as the desktop's, and the canvas covers just the room's
// picture. The pictures are the sprites' SVG files drawn by the browser at
// that scale, those a room needs when it starts, and again when the scale
// changes.

#include "runtime/font_table.hpp"
#include "runtime/platform.hpp"
#include "runtime/platform/window/layout.hpp"
#include "runtime/sprite.hpp"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt::web {

using window::Letterbox;
using window::Point;
using window::Size;

class WebRenderer : public Renderer {
  public:
    // Hands the sprites and the manifest's fonts to the page, which fetches
    // their files relative to itself (assets/sprites/..., fonts/...). Throws
    // AssetError naming the font manifest at fault. `room` is the size fitted
    // until the engine's first frame gives its own.
    WebRenderer(const SpriteBank& sprites, const std::filesystem::path& font_manifest,
                const std::string& default_font, Size room);

    void begin_frame(int width, int height) override;
    void clear(Color c) override { fill_rect({0, 0, room_.w, room_.h}, {c.r, c.g, c.b, 255}); }
    void draw_sprite(const Sprite& sprite, int frame, double x, double y, double alpha,
                     double angle) override;
    void draw_text(const std::string& font, double x, double y, const std::string& text,
                   Color color, Align align) override;
    void fill_rect(const Rect& r, Color color) override;
    void prepare(const std::vector<const Sprite*>& now,
                 const std::vector<const Sprite*>& soon) override;

    // Off for a frame that is run but not shown (catching up).
    void set_shown(bool shown) { shown_ = shown; }
    // Fits the canvas to the screen and starts making the pictures again once
    // the scale has settled at a new value. True while the room's pictures
    // exist.
    bool fit();
    bool art_ready();
    // Screen (CSS) pixels to room coordinates, through the letterbox drawn.
    Point room_point(double css_x, double css_y) const;

  private:
    // The font to draw `font` with: itself if the manifest has it.
    const std::string& known(const std::string& font) const;
    // Text at `px` output pixels with its block's corner where `corner` puts
    // it for the block's width and height.
    template <class Corner>
    void draw_lines(const std::string& font, int px, const std::string& text, Color color,
                    Corner corner);

    FontTable fonts_;
    std::string default_font_;
    std::vector<const Sprite*> sprites_; // by id
    std::unordered_map<const Sprite*, int> ids_;
    Size room_;
    Size screen_{1, 1}, css_{1, 1}; // backing and CSS pixels
    window::PixelBox canvas_;       // on the screen
    Letterbox box_;                 // the room's picture on the canvas
    double art_scale_ = 0;          // of the pictures last asked for
    double shown_scale_ = 0;        // of the pictures on the page
    int unsettled_ = 0;
    bool shown_ = true;
};

} // namespace rt::web
