/*
 * Maps room coordinates to output pixels and draws them through SDL. begin_frame fixes the
 * letterbox and the clip that the frame's draws rely on, so it has to come first. clear only notes
 * its colour: opaque sprites may then claim rows of the room, and the first draw that cannot claim
 * any has flush_clear paint the rest beneath it. end_frame settles a clear still waiting,
 * presents, and only then lets the caches do their upkeep. While shown_ is off nothing is drawn,
 * yet prepare still reaches the art.
 */
#include "runtime/platform/sdl/renderer.hpp"

#include "runtime/platform/sdl/sprite_art.hpp"
#include "runtime/platform/sdl/text.hpp"
#include "runtime/platform/window/sprite_place.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace rt::sdl {

namespace {

// After a resize the pictures are made again at the new scale once the size
// has held this many frames, not at every step of a drag.
constexpr int kSettleFrames = 10;

// Clamping first keeps the cast within a byte; the rest is rounded, so 0.5 gives 127.5 and then
// 128.
Uint8 alpha_byte(double alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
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
    // Without a usable scale the old art stays and unsettled_ is not reset, so begin_frame tries
    // again next frame if the scales still differ.
    if (scale <= 0) return;
    // The text cache goes first because build may render placeholder names through it.
    text_.set_scale(scale);
    art_.build(scale);
    unsettled_ = 0;
}

void SdlRenderer::begin_frame(int width, int height) {
    if (!shown_) return;
    room_ = {double(width), double(height)};
    box_ = fit_letterbox(output_size(), room_);
    // A whole-pixel origin makes picture_x_ and picture_y_ exactly the origin that the draws map
    // from, so clip, bars and covered rows agree with them.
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
    // With an output of 1000 by 600 and a picture of 800 by 600 at x 100, the top and bottom bars
    // have no height and are skipped, and the side bars are 100 wide each.
    const SDL_Rect bars[] = {
        {0, 0, int(out.w), picture_y_},
        {0, bottom, int(out.w), int(out.h) - bottom},
        {0, picture_y_, picture_x_, picture_h_},
        {right, picture_y_, int(out.w) - right, picture_h_},
    };
    // The clip of the frame before is still set and would cut the bars away.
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
    // An empty covered range at the room's top means that flush_clear owes the whole room.
    covered_top_ = covered_bottom_ = picture_y_;
}

// The covered rows are kept as one unbroken band, so a picture must span the room's width and
// touch or overlap the band. With rows 0 to 200 covered, a picture from 200 to 400 extends the
// band to 400; one starting at 250 would leave a gap and is refused.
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
    // The strips above and below the covered band: with a room of rows 0 to 600 and 100 to 500
    // covered, rows 0 to 100 and 500 to 600 are filled.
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
    // find may make a missing picture on the spot, so it is not asked on a frame that is not
    // shown.
    const Picture* p = shown_ ? art_.find(sprite) : nullptr;
    if (!p || !p->texture) return;
    const window::SpritePlace at = window::place_sprite(sprite, frame, x, y, angle, box_,
                                                        {p->texture_w / p->columns, p->texture_h});
    auto rect = [](const window::Box& b) {
        return SDL_FRect{float(b.x), float(b.y), float(b.w), float(b.h)};
    };
    const SDL_FRect dst = rect(at.dst);
    const SDL_FPoint pivot{float(at.pivot.x), float(at.pivot.y)};
    if (p->under) {
        const SDL_FRect whole = rect(at.whole);
        // The under picture is blended, so the clear's colour must already lie beneath it.
        flush_clear();
        SDL_SetTextureAlphaMod(p->under, alpha_byte(alpha));
        SDL_RenderCopyExF(renderer_, p->under, nullptr, &whole, -angle, &pivot, SDL_FLIP_NONE);
    }
    const SDL_Rect src{at.src_x, 0, at.src_w, p->texture_h};
    const bool own_size = dst.w == float(src.w) && dst.h == float(src.h);
    // All of these must hold for the draw to hide every pixel under it; a fade, a turn or scaling
    // could let the uncleared output show.
    const bool covering = p->opaque && alpha >= 1 && angle == 0 &&
                          p->look->kind == FrameKind::strip && own_size && src.w > 0;
    // covers_clear counts the rows as covered when it agrees, so it is asked last, once the opaque
    // draw is certain.
    if (!pending_clear_ || !covering ||
        !covers_clear(int(dst.x), int(dst.y), int(dst.w), int(dst.h)))
        flush_clear();
    if (src.w > 0) {
        SDL_SetTextureAlphaMod(p->texture, alpha_byte(alpha));
        // An opaque texture is normally copied, which would ignore a fade. The mode stays with the
        // texture, so it is set at each draw.
        if (p->opaque)
            SDL_SetTextureBlendMode(p->texture,
                                    alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        if (software_) // smooth turning would cost it several times as much
            SDL_SetTextureScaleMode(p->texture,
                                    angle == 0 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        // The engine's angles turn counter-clockwise, SDL's clockwise.
        SDL_RenderCopyExF(renderer_, p->texture, &src, &dst, -angle, &pivot, SDL_FLIP_NONE);
    }
    if (!at.label.empty()) {
        draw_label(at.label, at.label_px, at.label_centre, alpha);
    } else if (!at.number.empty()) {
        // number_at is in room units and draw_text_at maps it, whereas label_centre is already in
        // output pixels.
        const Color c = sprite.look.color;
        draw_text_at(text_.default_font(), at.number_px, at.number_at.x, at.number_at.y, at.number,
                     {c.r, c.g, c.b, alpha_byte(alpha)});
    }
}

void SdlRenderer::draw_label(const std::string& text, int room_px, Point centre, double alpha) {
    const TextCache::Image* image = text_.get(text_.default_font(), text, room_px);
    if (!image) return;
    const Point corner = window::centred_corner(centre, image->w, image->h);
    const SDL_FRect dst{float(corner.x), float(corner.y), float(image->w), float(image->h)};
    flush_clear();
    SDL_SetTextureAlphaMod(image->texture, alpha_byte(alpha));
    SDL_RenderCopyF(renderer_, image->texture, nullptr, &dst);
}

void SdlRenderer::draw_text_at(const std::string& font, int room_px, double x, double y,
                               const std::string& text, Color color, Align align) {
    const TextCache::Image* image = text_.get(font, text, room_px, color);
    if (!image) return;
    // Only the anchor is mapped from the room: with the box at x 100 and a scale of 1.25, x 40
    // lands on 150. The image is drawn at its own pixel size.
    const Point corner =
        window::text_corner({box_.x + x * box_.scale, box_.y + y * box_.scale}, image->w, align);
    const SDL_FRect dst{float(corner.x), float(corner.y), float(image->w), float(image->h)};
    flush_clear();
    SDL_SetTextureAlphaMod(image->texture, color.a);
    SDL_RenderCopyF(renderer_, image->texture, nullptr, &dst);
}

void SdlRenderer::draw_text(const std::string& font, double x, double y, const std::string& text,
                            Color color, Align align) {
    if (shown_) draw_text_at(font, 0, x, y, text, color, align);
}

void SdlRenderer::fill_rect(const Rect& r, Color color) {
    if (!shown_) return;
    // Even an opaque rectangle claims no rows, so the clear is painted first.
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
    // A frame that was cleared but drew nothing gets its colour here.
    flush_clear();
    SDL_RenderPresent(renderer_);
    text_.end_frame();
    art_.pump(); // after the present: the frame is not kept waiting for it
}

void SdlRenderer::prepare(const std::vector<const Sprite*>& now,
                          const std::vector<const Sprite*>& soon) {
    art_.prepare(now, soon);
}

} // namespace rt::sdl
