#include "runtime/platform/sdl/sprite_art.hpp"

#include "runtime/ini.hpp"
#include "runtime/platform/sdl/text.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace rt::sdl {

namespace {

constexpr int kNameTextPx = 10; // the placeholder's name
constexpr Uint8 kPlaceholderFillAlpha = 48;

// The manifest that declares `sprite`, to name it in an error.
std::filesystem::path manifest_of(const Sprite& sprite) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(sprite.base_dir, ec)) {
        if (entry.path().extension() != ".ini") continue;
        IniFile ini(entry.path());
        auto sections = ini.sections();
        if (std::find(sections.begin(), sections.end(), sprite.name) != sections.end())
            return entry.path();
    }
    return sprite.base_dir;
}

bool parse_color(const std::string& text, Color& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned v = 0;
    for (char c : text.substr(1)) {
        int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                            : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<unsigned>(d);
    }
    out = {Uint8(v >> 16), Uint8(v >> 8), Uint8(v), 255};
    return true;
}

Picture read_picture(const Sprite& s) {
    auto fail = [&](const std::string& what) {
        throw AssetError(manifest_of(s).string() + ": sprite " + s.name + ": " + what);
    };
    Picture p;
    for (const auto& [key, value] : s.attributes) {
        if (key == "file") {
            p.file = s.base_dir / value;
        } else if (key == "label") {
            p.kind = FrameKind::label;
            p.label = value;
        } else if (key == "fill") {
            if (value != "horizontal") fail("fill must be horizontal");
        } else if (key == "color") {
            if (!parse_color(value, p.color)) fail("color must be #rrggbb");
        } else if (key != "collision") {
            fail("unknown key '" + key + "'");
        }
    }
    if (s.attributes.count("fill")) {
        if (p.kind == FrameKind::label) fail("label and fill cannot both be set");
        p.kind = FrameKind::fill;
    }
    if (!p.file.empty()) {
        p.columns = p.kind == FrameKind::strip ? s.frames : 1;
        std::ifstream in(p.file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (!in || bytes.str().empty()) throw AssetError(p.file.string() + ": cannot read picture");
        p.svg = bytes.str();
    }
    return p;
}

SDL_Surface* rasterize(const Picture& p, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(p.svg.data(), static_cast<int>(p.svg.size()));
    SDL_Surface* surface = IMG_isSVG(rw) ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    SDL_RWclose(rw);
    if (!surface) throw AssetError(p.file.string() + ": not a readable SVG picture");
    return surface;
}

// A faintly filled box outlined in the sprite's colour, with its name.
SDL_Surface* placeholder(const Sprite& s, const Picture& p, TextCache& text, int w, int h,
                         double scale) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const SDL_PixelFormat* f = surface->format;
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(f, p.color.r, p.color.g, p.color.b, kPlaceholderFillAlpha));
    int t = std::max(1, static_cast<int>(std::lround(scale)));
    Uint32 edge = SDL_MapRGBA(f, p.color.r, p.color.g, p.color.b, 255);
    SDL_Rect edges[] = {{0, 0, w, t}, {0, h - t, w, t}, {0, 0, t, h}, {w - t, 0, t, h}};
    SDL_FillRects(surface, edges, 4, edge);
    if (SDL_Surface* name = text.render(text.default_font(), s.name, kNameTextPx)) {
        SDL_SetSurfaceColorMod(name, p.color.r, p.color.g, p.color.b);
        SDL_Rect at{2 * t, 2 * t, 0, 0};
        SDL_BlitSurface(name, nullptr, surface, &at);
        SDL_FreeSurface(name);
    }
    return surface;
}

} // namespace

std::string Picture::label_for(int frame) const {
    std::string out = label;
    const std::string number = std::to_string(frame);
    for (auto at = out.find("%d"); at != std::string::npos; at = out.find("%d", at + number.size()))
        out.replace(at, 2, number);
    return out;
}

SpriteArt::SpriteArt(SDL_Renderer* renderer, TextCache& text, const SpriteBank& sprites)
    : renderer_(renderer), text_(text) {
    for (const Sprite* s : sprites.all())
        pictures_.emplace(s, read_picture(*s));
}

SpriteArt::~SpriteArt() {
    for (auto& [sprite, p] : pictures_)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

void SpriteArt::build(double scale) {
    scale_ = scale;
    for (auto& [sprite, p] : pictures_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        p.texture = nullptr;
        int w = std::max(1, static_cast<int>(std::lround(sprite->width * scale)));
        int h = std::max(1, static_cast<int>(std::lround(sprite->height * scale)));
        SDL_Surface* surface = p.placeholder() ? placeholder(*sprite, p, text_, w, h, scale)
                                               : rasterize(p, w * p.columns, h);
        if (!surface) continue;
        p.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        p.texture_w = surface->w;
        p.texture_h = surface->h;
        SDL_FreeSurface(surface);
        if (!p.texture) {
            // Too large for the renderer, most likely: a long strip of frames.
            std::cerr << "sprites: cannot draw " << sprite->name << " (" << SDL_GetError() << ")\n";
            continue;
        }
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    }
}

const Picture* SpriteArt::find(const Sprite& sprite) const {
    auto it = pictures_.find(&sprite);
    return it == pictures_.end() ? nullptr : &it->second;
}

} // namespace rt::sdl
