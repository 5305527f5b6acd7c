/*
 * Draws the room by turning room coordinates into canvas pixels and calling the page's functions.
 * Sprites are known to the page by number, given out in the constructor and looked up again at
 * each draw. fit() comes before a frame: it measures the screen, places the canvas and has the
 * pictures made at the right scale. begin_frame() then sets box_, the room's place and scale on
 * the canvas, on which the drawing calls rely; while the renderer is not shown, they and
 * begin_frame() do nothing.
 */
#include "runtime/platform/web/web_renderer.hpp"

#include "runtime/platform/web/skies_web.hpp"
#include "runtime/platform/window/sprite_place.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rt::web {

namespace {

// After a resize or a rotation the pictures are made again once the new size
// has held this many frames, not at every step of it.
constexpr int kSettleFrames = 10;

// A picture's URL relative to the page: the sprites sit under assets/ as in
// the packed module.
std::string picture_url(const std::filesystem::path& file) {
    // Dropping the root makes "/assets/a.svg" into "assets/a.svg"; an empty path stays "", which
    // tells the page there is no picture.
    return file.empty() ? std::string() : file.relative_path().generic_string();
}

std::string css_color(Color c) {
    // Room for "#", six digits and the closing zero; alpha is left out. The colour (255, 128, 0)
    // gives "#ff8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// Rounded to the nearest step, so 0.5 (127.5) gives 128; values outside 0..1 are clamped first, as
// they would not fit a byte.
int alpha_byte(double alpha) {
    return static_cast<int>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

} // namespace

WebRenderer::WebRenderer(const SpriteBank& sprites, const std::filesystem::path& font_manifest,
                         const std::string& default_font, Size room)
    : fonts_(FontTable::load(font_manifest)), default_font_(default_font), room_(room) {
    fonts_.require(default_font);
    for (const Sprite* s : sprites.all()) {
        // The id is the sprite's index in sprites_. fit() sends the frame sizes in that same
        // order, so the two must not drift apart.
        const int id = int(sprites_.size());
        ids_[s] = id;
        sprites_.push_back(s);
        page_add_sprite(id, s->name.c_str(), picture_url(s->look.file).c_str(),
                        picture_url(s->look.under).c_str(), s->look.columns(s->frames),
                        css_color(s->look.color).c_str());
    }
    // The page serves each font file under fonts/ as a WOFF2 of the characters the game draws.
    for (const auto& [name, font] : fonts_.all())
        page_add_font(name.c_str(), ("fonts/" + font.file.stem().string() + ".woff2").c_str());
}

const std::string& WebRenderer::known(const std::string& font) const {
    return fonts_.find(font) ? font : default_font_;
}

// Called before each animation frame's work; false means the room's pictures are not ready and no
// frame should be run. The canvas follows the screen at once, while the pictures follow later.
bool WebRenderer::fit() {
    double s[4];
    page_measure_screen(s);
    screen_ = {s[0], s[1]};
    css_ = {s[2], s[3]};
    canvas_ = window::letterbox_pixels(screen_, room_);
    page_place_canvas(canvas_.x, canvas_.y, canvas_.w, canvas_.h);
    double scale = window::fit_letterbox(screen_, room_).scale;
    // Counts the calls at which the scale differs from the one last asked for, and falls back to 0
    // when they agree. With pictures at 1.5 and the screen now giving 2, the tenth such call
    // remakes them.
    unsettled_ = scale != art_scale_ ? unsettled_ + 1 : 0;
    // With no scale asked for yet there is nothing to show, so the first one is taken without
    // waiting. A screen without area gives no usable scale and is passed over.
    if (scale > 0 && (art_scale_ == 0 || unsettled_ >= kSettleFrames)) {
        art_scale_ = scale;
        unsettled_ = 0;
        std::vector<int> sizes;
        for (const Sprite* sprite : sprites_) {
            const window::PixelSize size = window::art_frame_size(*sprite, scale);
            // Two entries a sprite, by id: sprite 3 has its width at index 6 and its height at 7.
            sizes.insert(sizes.end(), {size.w, size.h});
        }
        const window::PlaceholderMarks marks = window::placeholder_marks(scale);
        page_resize_art(scale, sizes.data(), int(sprites_.size()), default_font_.c_str(),
                        window::text_px(marks.name_px, scale), marks.edge, marks.name_at.x,
                        marks.name_at.y, marks.fill_alpha);
    }
    return art_ready();
}

void WebRenderer::prepare(const std::vector<const Sprite*>& now,
                          const std::vector<const Sprite*>& soon) {
    auto ids = [&](const std::vector<const Sprite*>& list) {
        std::vector<int> out;
        // A sprite that is not in the bank has no id and is left out; the order of the rest is
        // kept.
        for (const Sprite* s : list)
            if (auto it = ids_.find(s); it != ids_.end()) out.push_back(it->second);
        return out;
    };
    const std::vector<int> a = ids(now), b = ids(soon);
    page_prepare_art(a.data(), int(a.size()), b.data(), int(b.size()));
}

bool WebRenderer::art_ready() {
    // This is the scale of the pictures the page holds now, which can lag behind art_scale_ after
    // a resize. draw_sprite() needs it to cut frames out of them at their real size.
    shown_scale_ = page_art_scale();
    return shown_scale_ > 0;
}

// Browser events come in CSS pixels, so the screen's CSS size is used, not its backing size; it is
// the one measured by the last fit().
Point WebRenderer::room_point(double css_x, double css_y) const {
    return window::room_point({css_x, css_y}, css_, room_);
}

void WebRenderer::begin_frame(int width, int height) {
    if (!shown_) return;
    // Kept for the next fit() and for room_point() too, so a room of another size changes the
    // letterbox and the pointer's mapping.
    room_ = {double(width), double(height)};
    // Where the whole screen would have the room, less the canvas's corner.
    box_ = window::fit_letterbox(screen_, room_);
    // Rounded down so that the room starts on a whole pixel: a box at 100.5 with the canvas at 100
    // gives 0.
    box_.x = std::floor(box_.x) - canvas_.x;
    box_.y = std::floor(box_.y) - canvas_.y;
    page_begin_frame(box_.x + room_.w * box_.scale, box_.y + room_.h * box_.scale);
}

// `corner` gets the widest line's width and the height of all lines, and returns the block's top
// left corner. Lines share that left edge, so alignment moves the block as a whole.
template <class Corner>
void WebRenderer::draw_lines(const std::string& font, int px, const std::string& text, Color color,
                             Corner corner) {
    std::vector<std::string> lines;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find('\n', at);
        // On the last line `end` is npos and the length is far too large; substr() cuts it at the
        // text's end. A text ending in a line end yields one more, empty, line.
        lines.push_back(text.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    double metrics[2]; // ascent, line height
    page_text_metrics(font.c_str(), px, metrics);
    double widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, page_text_width(font.c_str(), px, line.c_str()));
    const Point at = corner(widest, metrics[1] * double(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        page_fill_text(font.c_str(), px, lines[i].c_str(), at.x,
                       window::line_baseline(at.y, metrics[0], metrics[1], int(i)), color.r,
                       color.g, color.b, color.a);
}

void WebRenderer::draw_sprite(const Sprite& sprite, int frame, double x, double y, double alpha,
                              double angle) {
    if (!shown_) return;
    auto it = ids_.find(&sprite);
    if (it == ids_.end()) return;
    const double s = box_.scale;
    // The pictures may still be the ones made before a resize.
    const window::SpritePlace at = window::place_sprite(
        sprite, frame, x, y, angle, box_, window::art_frame_size(sprite, shown_scale_));
    page_draw_sprite(it->second, at.src_x, at.src_w, at.dst.x, at.dst.y, at.dst.w, at.dst.h,
                     at.whole.x, at.whole.y, at.whole.w, at.whole.h, at.pivot.x, at.pivot.y, alpha,
                     angle);
    // The page takes a sprite's alpha as 0..1 but a text's as a byte. The label or number is drawn
    // after the picture so that it lies on top.
    const std::uint8_t a = std::uint8_t(alpha_byte(alpha));
    if (!at.label.empty()) {
        draw_lines(
            default_font_, window::text_px(at.label_px, s), at.label, {255, 255, 255, a},
            [&](double w, double h) { return window::centred_corner(at.label_centre, w, h); });
    } else if (!at.number.empty()) {
        const Color c = sprite.look.color;
        // From room to canvas: with the box at 4 and a scale of 2, a number at 30 lands at 64.
        const Point anchor{box_.x + at.number_at.x * s, box_.y + at.number_at.y * s};
        draw_lines(default_font_, window::text_px(at.number_px, s), at.number, {c.r, c.g, c.b, a},
                   [&](double w, double) { return window::text_corner(anchor, w, Align::left); });
    }
}

void WebRenderer::draw_text(const std::string& font, double x, double y, const std::string& text,
                            Color color, Align align) {
    if (!shown_ || text.empty()) return;
    // The name is settled first because its size is read from the table unchecked below; an
    // unknown font takes the default one's size as well as its shapes.
    const std::string& name = known(font);
    const Point anchor{box_.x + x * box_.scale, box_.y + y * box_.scale};
    draw_lines(name, window::text_px(fonts_.find(name)->size, box_.scale), text, color,
               [&](double w, double) { return window::text_corner(anchor, w, align); });
}

void WebRenderer::fill_rect(const Rect& r, Color color) {
    if (!shown_) return;
    const double s = box_.scale;
    // The corner is moved and scaled, the size only scaled: with the box at 4 and a scale of 2, x
    // 10 and width 20 become 24 and 40.
    page_fill_rect(box_.x + r.x * s, box_.y + r.y * s, r.w * s, r.h * s, color.r, color.g, color.b,
                   color.a);
}

} // namespace rt::web
