#pragma once
// Draws the engine's frame through SDL's renderer. The room is placed in the
// output by fit_letterbox (bars left black) and every position is mapped here,
// rather than by SDL's logical size, which would also rewrite the mouse and
// finger events behind the input mapping's back.

#include "runtime/platform.hpp"
#include "runtime/platform/window/layout.hpp"

#include <optional>

struct SDL_Renderer;
struct SDL_Texture;

namespace rt::sdl {

using window::Letterbox;
using window::Point;
using window::Size;

class SpriteArt;
class TextCache;

class SdlRenderer : public Renderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, SpriteArt& art, TextCache& text, Size room);

    void begin_frame(int width, int height) override;
    void clear(Color c) override;
    void draw_sprite(const Sprite& sprite, int frame, double x, double y, double alpha,
                     double angle) override;
    void draw_text(const std::string& font, double x, double y, const std::string& text,
                   Color color, Align align) override;
    void fill_rect(const Rect& r, Color color) override;
    void end_frame() override;
    void prepare(const std::vector<const Sprite*>& now,
                 const std::vector<const Sprite*>& soon) override;

    // Off for a frame that is run but not shown (catching up after a stall).
    void set_shown(bool shown) { shown_ = shown; }
    // Makes the pictures and text again at the output's present scale.
    void fit_art();

  private:
    Size output_size() const;
    // Whether drawing `dst` (whole output pixels) opaquely covers the room's
    // rows next to what is covered already; if so, it is counted as covered.
    bool covers_clear(int x, int y, int w, int h);
    // Fills what the pending clear still has to: the room less the covered rows.
    void flush_clear();
    void draw_label(const std::string& text, int room_px, Point centre, double alpha);
    void draw_text_at(const std::string& font, int room_px, double x, double y,
                      const std::string& text, Color color, Align align = Align::left);

    SDL_Renderer* renderer_;
    SpriteArt& art_;
    TextCache& text_;
    Size room_;
    Letterbox box_;
    int picture_x_ = 0, picture_y_ = 0, picture_w_ = 0, picture_h_ = 0; // the room's output pixels
    // The room's clear waits for the first drawing: opaque pictures across the
    // whole room (the backdrop) cover rows of it, which it then leaves alone.
    std::optional<Color> pending_clear_;
    int covered_top_ = 0, covered_bottom_ = 0; // output rows, bottom excluded
    bool shown_ = true;
    bool software_ = false; // SDL's own renderer, drawing with the CPU
    int unsettled_ = 0;     // frames the output's scale has differed from the art's
};

} // namespace rt::sdl
