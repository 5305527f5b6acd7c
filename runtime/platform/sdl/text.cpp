/*
 * Turns strings into textures for the SDL renderer and keeps them by font, size, colour and text,
 * so a repeated draw costs one lookup. On a miss, get() has render() settle the font through
 * known() and open(), then uploads the surface. Open fonts and textures both belong to the present
 * scale, so set_scale() drops them together. get() stamps an image with the frame it was used in,
 * and end_frame() advances that count and lets old images go.
 */
#include "runtime/platform/sdl/text.hpp"

#include "runtime/asset_error.hpp"
#include "runtime/platform/window/sprite_place.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace rt::sdl {

namespace {
constexpr std::uint64_t kKeepFrames = 90; // text not drawn for this long is dropped
constexpr std::uint64_t kSweepEvery = 30;
} // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::filesystem::path& manifest,
                     const std::string& default_font)
    : renderer_(renderer), fonts_(FontTable::load(manifest)), default_font_(default_font) {
    fonts_.require(default_font);
    // Opened at the initial scale of 1, so a bad font file fails here rather than at its first
    // draw.
    for (const auto& [name, font] : fonts_.all())
        if (!open(name, font.size))
            throw AssetError(font.file.string() + ": cannot load font (" + TTF_GetError() + ")");
}

void TextCache::CloseFont::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

TextCache::~TextCache() {
    drop_all();
}

// Images don't own their textures, so these are destroyed by hand; clearing open_ closes the fonts
// through CloseFont. The renderer and SDL_ttf must still be up.
void TextCache::drop_all() {
    for (auto& [key, image] : images_)
        SDL_DestroyTexture(image.texture);
    images_.clear();
    open_.clear();
}

const std::string& TextCache::known(const std::string& font) {
    if (fonts_.find(font)) return font;
    if (std::find(warned_.begin(), warned_.end(), font) == warned_.end()) {
        warned_.push_back(font);
        std::cerr << "text: no font " << font << "; drawing with " << default_font_ << "\n";
    }
    return default_font_;
}

// `font` must be in the manifest, as find() is dereferenced unchecked; render() passes names
// through known() first.
TTF_Font* TextCache::open(const std::string& font, int room_px) {
    const int px = window::text_px(room_px, scale_);
    auto key = std::make_pair(font, px);
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();
    FontPtr f(TTF_OpenFont(fonts_.find(font)->file.c_str(), px));
    if (!f) return nullptr;
    return open_.emplace(key, std::move(f)).first->second.get();
}

SDL_Surface* TextCache::render(const std::string& font, const std::string& text, int room_px,
                               Color color) {
    if (text.empty()) return nullptr;
    const std::string& name = known(font);
    TTF_Font* f = open(name, room_px > 0 ? room_px : fonts_.find(name)->size);
    if (!f) return nullptr;
    // Wrapping width 0: lines break only at the text's own line ends.
    return TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(),
                                          SDL_Color{color.r, color.g, color.b, 255}, 0);
}

const TextCache::Image* TextCache::get(const std::string& font, const std::string& text,
                                       int room_px, Color color) {
    if (text.empty()) return nullptr;
    // Alpha is left out, so a fading text keeps one texture. The text comes last in the key
    // because it may hold line ends itself.
    const unsigned rgb = unsigned(color.r) << 16 | unsigned(color.g) << 8 | color.b;
    std::string key =
        font + '\n' + std::to_string(room_px) + '\n' + std::to_string(rgb) + '\n' + text;
    if (auto it = images_.find(key); it != images_.end()) {
        it->second.used = frame_;
        return &it->second;
    }
    SDL_Surface* surface = render(font, text, room_px, color);
    if (!surface) return nullptr;
    Image image{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, frame_};
    SDL_FreeSurface(surface);
    if (!image.texture) return nullptr;
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return &images_.emplace(std::move(key), image).first->second;
}

void TextCache::set_scale(double scale) {
    if (scale == scale_) return;
    drop_all();
    scale_ = scale;
}

void TextCache::end_frame() {
    // Text last used at frame 5 survives the sweep at 90 (95 >= 90) and goes at 120.
    if (++frame_ % kSweepEvery != 0) return;
    std::erase_if(images_, [this](auto& entry) {
        if (entry.second.used + kKeepFrames >= frame_) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

} // namespace rt::sdl
