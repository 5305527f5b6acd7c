#pragma once
// Draws the engine's frame through SDL's renderer. The room is placed in the
// output by fit_letterbox (bars left black) and every position is mapped here,
// rather than by SDL's logical size, which would also rewrite the mouse and
// finger events behind the input mapping's back.

#include "runtime/platform.hpp"
#include "runtime/platform/sdl/layout.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;

namespace rt::sdl {

class SpriteArt;
class TextCache;

class SdlRenderer : public Renderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, SpriteArt& art, TextCache& text);

    void begin_frame(int width, int height) override;
    void clear(Color c) override;
    void draw_sprite(const Sprite& sprite, int frame, double x, double y, double alpha,
                     double angle) override;
    void draw_text(const std::string& font, double x, double y, const std::string& text,
                   Color color, Align align) override;
    void fill_rect(const Rect& r, Color color) override;
    void end_frame() override;

    // Off for a frame that is run but not shown (catching up after a stall).
    void set_shown(bool shown) { shown_ = shown; }
    // Makes the pictures and text again at the output's present scale.
    void fit_art();

  private:
    Size output_size() const;
    void draw_label(const std::string& text, int room_px, const SDL_FRect& box, double alpha);
    void draw_text_at(const std::string& font, int room_px, double x, double y,
                      const std::string& text, Color color, Align align = Align::left);

    SDL_Renderer* renderer_;
    SpriteArt& art_;
    TextCache& text_;
    Size room_{512, 704};
    Letterbox box_;
    bool shown_ = true;
    bool software_ = false; // SDL's own renderer, drawing with the CPU
    int unsettled_ = 0;     // frames the output's scale has differed from the art's
};

} // namespace rt::sdl
