#include "runtime/platform/sdl/renderer.hpp"

#include "runtime/platform/sdl/sprite_art.hpp"
#include "runtime/platform/sdl/text.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace rt::sdl {

namespace {

// After a resize the pictures are made again at the new scale once the size
// has held this many frames, not at every step of a drag.
constexpr int kSettleFrames = 10;
constexpr int kFrameNumberPx = 9;    // a placeholder's frame number
constexpr double kLabelHeight = 0.4; // a label's text height, as a part of its sprite's
constexpr int kLabelMinPx = 8, kLabelMaxPx = 44;

Uint8 alpha_byte(double alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

// Text is made at its output size: only its place is rounded to whole pixels,
// so that its pixels stay on the screen's.
void snap_place(SDL_FRect& dst) {
    dst.x = std::round(dst.x);
    dst.y = std::round(dst.y);
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SpriteArt& art, TextCache& text, Size room)
    : renderer_(renderer), art_(art), text_(text), room_(room) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == "software";
}

Size SdlRenderer::output_size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {double(w), double(h)};
}

void SdlRenderer::fit_art() {
    double scale = fit_letterbox(output_size(), room_).scale;
    if (scale <= 0) return;
    text_.set_scale(scale);
    art_.build(scale);
    unsettled_ = 0;
}

void SdlRenderer::begin_frame(int width, int height) {
    if (!shown_) return;
    room_ = {double(width), double(height)};
    box_ = fit_letterbox(output_size(), room_);
    box_.x = std::floor(box_.x);
    box_.y = std::floor(box_.y);
    unsettled_ = box_.scale != art_.scale() ? unsettled_ + 1 : 0;
    if (unsettled_ >= kSettleFrames) fit_art();

    picture_x_ = int(box_.x);
    picture_y_ = int(box_.y);
    picture_w_ = int(std::lround(room_.w * box_.scale));
    picture_h_ = int(std::lround(room_.h * box_.scale));
    // Only the bars around the room are cleared here: the room is the clear's.
    const Size out = output_size();
    const int right = picture_x_ + picture_w_, bottom = picture_y_ + picture_h_;
    const SDL_Rect bars[] = {
        {0, 0, int(out.w), picture_y_},
        {0, bottom, int(out.w), int(out.h) - bottom},
        {0, picture_y_, picture_x_, picture_h_},
        {right, picture_y_, int(out.w) - right, picture_h_},
    };
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    SDL_Rect picture{picture_x_, picture_y_, picture_w_, picture_h_};
    SDL_RenderSetClipRect(renderer_, &picture);
    pending_clear_.reset();
}

void SdlRenderer::clear(Color c) {
    if (!shown_) return;
    pending_clear_ = Color{c.r, c.g, c.b, 255};
    covered_top_ = covered_bottom_ = picture_y_;
}

bool SdlRenderer::covers_clear(int x, int y, int w, int h) {
    if (x > picture_x_ || x + w < picture_x_ + picture_w_) return false;
    const int top = std::max(y, picture_y_), bottom = std::min(y + h, picture_y_ + picture_h_);
    if (top >= bottom) return true; // outside the room: it draws nothing
    if (covered_top_ == covered_bottom_) {
        covered_top_ = top;
        covered_bottom_ = bottom;
        return true;
    }
    if (top > covered_bottom_ || bottom < covered_top_) return false;
    covered_top_ = std::min(covered_top_, top);
    covered_bottom_ = std::max(covered_bottom_, bottom);
    return true;
}

void SdlRenderer::flush_clear() {
    if (!pending_clear_) return;
    const Color c = *pending_clear_;
    pending_clear_.reset();
    const SDL_Rect parts[] = {
        {picture_x_, picture_y_, picture_w_, covered_top_ - picture_y_},
        {picture_x_, covered_bottom_, picture_w_, picture_y_ + picture_h_ - covered_bottom_},
    };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    for (const SDL_Rect& part : parts)
        if (part.w > 0 && part.h > 0) SDL_RenderFillRect(renderer_, &part);
}

void SdlRenderer::draw_sprite(const Sprite& sprite, int frame, double x, double y, double alpha,
                              double angle) {
    const Picture* p = shown_ ? art_.find(sprite) : nullptr;
    if (!p || !p->texture) return;
    const double s = box_.scale;
    const double left = x - sprite.origin_x, top = y - sprite.origin_y;
    SDL_FRect dst{float(box_.x + left * s), float(box_.y + top * s), float(sprite.width * s),
                  float(sprite.height * s)};
    // Unturned, the picture covers the whole pixels its room edges map to, so
    // that tiles which meet in the room meet on the screen.
    auto whole_pixels_of = [&](double room_w) {
        const window::PixelSpan across = window::pixel_span(box_.x, s, left, room_w);
        const window::PixelSpan down = window::pixel_span(box_.y, s, top, sprite.height);
        return SDL_FRect{float(across.start), float(down.start), float(across.size),
                         float(down.size)};
    };
    double part = 1; // of the picture's width shown
    SDL_Rect src{0, 0, p->texture_w, p->texture_h};
    if (p->columns > 1) {
        src.w = p->texture_w / p->columns;
        src.x = frame * src.w;
    } else if (p->kind == FrameKind::fill) {
        if (p->under) {
            const SDL_FRect whole = angle == 0 ? whole_pixels_of(sprite.width) : dst;
            flush_clear();
            SDL_SetTextureAlphaMod(p->under, alpha_byte(alpha));
            SDL_RenderCopyF(renderer_, p->under, nullptr, &whole);
        }
        part = sprite.fill_fraction(frame);
        src.w = int(std::lround(p->texture_w * part));
        dst.w = float(dst.w * part);
    }
    if (angle == 0) dst = whole_pixels_of(sprite.width * part);
    SDL_FRect box = dst;
    const bool own_size = dst.w == float(src.w) && dst.h == float(src.h);
    const bool covering = p->opaque && alpha >= 1 && angle == 0 && p->kind == FrameKind::strip &&
                          own_size && src.w > 0;
    if (!pending_clear_ || !covering ||
        !covers_clear(int(dst.x), int(dst.y), int(dst.w), int(dst.h)))
        flush_clear();
    if (src.w > 0) {
        SDL_FPoint centre{float(sprite.origin_x * s), float(sprite.origin_y * s)};
        SDL_SetTextureAlphaMod(p->texture, alpha_byte(alpha));
        if (p->opaque)
            SDL_SetTextureBlendMode(p->texture,
                                    alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        if (software_) // smooth turning would cost it several times as much
            SDL_SetTextureScaleMode(p->texture,
                                    angle == 0 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        // The engine's angles turn counter-clockwise, SDL's clockwise.
        SDL_RenderCopyExF(renderer_, p->texture, &src, &dst, -angle, &centre, SDL_FLIP_NONE);
    }
    if (p->kind == FrameKind::label) {
        box.w = float(sprite.width * s); // the label centres on the whole picture
        int px = p->label_px
                     ? p->label_px
                     : std::clamp(int(sprite.height * kLabelHeight), kLabelMinPx, kLabelMaxPx);
        draw_label(sprite.label_text(frame), px, box, alpha);
    } else if (p->placeholder() && sprite.frames > 1) {
        draw_text_at(text_.default_font(), kFrameNumberPx, x - sprite.origin_x + 2,
                     y - sprite.origin_y + sprite.height - kFrameNumberPx - 4,
                     std::to_string(frame),
                     {p->color.r, p->color.g, p->color.b, alpha_byte(alpha)});
    }
}

void SdlRenderer::draw_label(const std::string& text, int room_px, const SDL_FRect& box,
                             double alpha) {
    const TextCache::Image* image = text_.get(text_.default_font(), text, room_px);
    if (!image) return;
    SDL_FRect dst{box.x + (box.w - image->w) / 2, box.y + (box.h - image->h) / 2, float(image->w),
                  float(image->h)};
    snap_place(dst);
    flush_clear();
    SDL_SetTextureColorMod(image->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(image->texture, alpha_byte(alpha));
    SDL_RenderCopyF(renderer_, image->texture, nullptr, &dst);
}

void SdlRenderer::draw_text_at(const std::string& font, int room_px, double x, double y,
                               const std::string& text, Color color, Align align) {
    const TextCache::Image* image = text_.get(font, text, room_px);
    if (!image) return;
    double shift = align == Align::centre ? image->w / 2.0 : align == Align::right ? image->w : 0;
    SDL_FRect dst{float(box_.x + x * box_.scale - shift), float(box_.y + y * box_.scale),
                  float(image->w), float(image->h)};
    snap_place(dst);
    flush_clear();
    SDL_SetTextureColorMod(image->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(image->texture, color.a);
    SDL_RenderCopyF(renderer_, image->texture, nullptr, &dst);
}

void SdlRenderer::draw_text(const std::string& font, double x, double y, const std::string& text,
                            Color color, Align align) {
    if (shown_) draw_text_at(font, 0, x, y, text, color, align);
}

void SdlRenderer::fill_rect(const Rect& r, Color color) {
    if (!shown_) return;
    flush_clear();
    const double s = box_.scale;
    SDL_FRect dst{float(box_.x + r.x * s), float(box_.y + r.y * s), float(r.w * s), float(r.h * s)};
    // Blending costs a software renderer dearly even where nothing shows through.
    SDL_SetRenderDrawBlendMode(renderer_,
                               color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &dst);
}

void SdlRenderer::end_frame() {
    if (!shown_) return;
    flush_clear();
    SDL_RenderPresent(renderer_);
    text_.end_frame();
}

} // namespace rt::sdl
