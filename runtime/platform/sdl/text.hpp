#pragma once
// The font manifest's fonts (font_table.hpp) and the text drawn with them,
// rendered at the output's scale so it stays sharp, and kept while it is drawn.

#include "runtime/font_table.hpp"
#include "runtime/types.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace rt::sdl {

class TextCache {
  public:
    // Reads the manifest and opens every font of it; throws AssetError naming
    // the manifest at fault or the font file that is missing or is no font.
    // The manifest must name `default_font`.
    TextCache(SDL_Renderer* renderer, const std::filesystem::path& manifest,
              const std::string& default_font);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Image {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0; // output pixels
        std::uint64_t used = 0;
    };
    // Text in `color` (its alpha is left to the drawing), `room_px` high in
    // the room (0: the font's own size); nullptr for empty text. Made in its
    // colour rather than tinted when drawn: a tint costs a software renderer
    // a slow path at every draw.
    const Image* get(const std::string& font, const std::string& text, int room_px = 0,
                     Color color = {});
    // The same as a surface, for building pictures; the caller frees it.
    SDL_Surface* render(const std::string& font, const std::string& text, int room_px,
                        Color color = {});

    void set_scale(double scale); // output pixels per room pixel; drops what was made
    double scale() const { return scale_; }
    const std::string& default_font() const { return default_font_; }
    // Drops text not drawn for a while.
    void end_frame();

  private:
    // Closed however the cache ends, a constructor that throws included.
    struct CloseFont {
        void operator()(TTF_Font* font) const;
    };
    using FontPtr = std::unique_ptr<TTF_Font, CloseFont>;

    const std::string& known(const std::string& font);
    TTF_Font* open(const std::string& font, int room_px);
    void drop_all();

    SDL_Renderer* renderer_;
    FontTable fonts_;
    std::string default_font_;
    double scale_ = 1;
    std::map<std::pair<std::string, int>, FontPtr> open_; // font, output pixels
    std::unordered_map<std::string, Image> images_;
    std::uint64_t frame_ = 0;
    std::vector<std::string> warned_;
};

} // namespace rt::sdl
