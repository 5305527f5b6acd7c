#include "runtime/platform/web/web_renderer.hpp"

#include <cstdlib>

#include "runtime/ini.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace rt::web {

namespace {

// After a resize or a rotation the pictures are made again once the new size
// has held this many frames, not at every step of it.
constexpr int kSettleFrames = 10;

// clang-format off
EM_JS(void, js_add_sprite, (int id, const char* name, int w, int h, double ox, double oy,
                            int frames, const char* kind, const char* file, const char* under,
                            const char* label, int label_px, const char* color), {
    SkiesWeb.addSprite(id, {name: UTF8ToString(name), w: w, h: h, ox: ox, oy: oy,
                            frames: frames, kind: UTF8ToString(kind), file: UTF8ToString(file),
                            under: UTF8ToString(under), label: UTF8ToString(label),
                            labelPx: label_px, color: UTF8ToString(color)});
});
EM_JS(void, js_add_font, (const char* name, const char* file, int size, int is_default), {
    SkiesWeb.addFont(UTF8ToString(name), UTF8ToString(file), size);
    if (is_default) SkiesWeb.defaultFont = UTF8ToString(name);
});
EM_JS(void, js_fit_canvas, (double* out), {
    var s = SkiesWeb.fitCanvas();
    for (var i = 0; i < 4; ++i) HEAPF64[(out >> 3) + i] = s[i];
});
EM_JS(void, js_build_art, (double scale), {
    var start = SkiesWeb.fontsLoaded || (SkiesWeb.fontsLoaded = SkiesWeb.loadFonts());
    start.then(function() { return SkiesWeb.buildArt(scale); }).catch(function(e) {
        console.error('sprites: ' + e.message);
    });
});
EM_JS(int, js_art_ready, (), { return SkiesWeb.artReady ? 1 : 0; });
EM_JS(void, js_begin_frame, (double x, double y, double w, double h), {
    SkiesWeb.beginFrame(x, y, w, h);
});
EM_JS(void, js_draw_sprite, (int id, int frame, double x, double y, double w, double h,
                             double scale, double alpha, double angle), {
    SkiesWeb.drawSprite(id, frame, x, y, w, h, scale, alpha, angle);
});
EM_JS(void, js_draw_text, (const char* font, double x, double y, const char* text, double scale,
                           int r, int g, int b, int a, int align), {
    SkiesWeb.drawText(UTF8ToString(font), x, y, UTF8ToString(text), scale, r, g, b, a, align);
});
EM_JS(void, js_fill_rect, (double x, double y, double w, double h, int r, int g, int b, int a), {
    SkiesWeb.fillRect(x, y, w, h, r, g, b, a);
});
// clang-format on

std::string picture_url(const Sprite& s, const std::string& file) {
    if (file.empty()) return {};
    return (s.base_dir.relative_path() / file).generic_string();
}

// A label's height in room pixels as the manifest gives it (the desktop
// checks the range at start), or 0 for the height from the picture's.
int label_px(const Sprite& s) {
    int px = std::atoi(s.attribute("label_size", "0").c_str());
    return px >= 6 && px <= 96 ? px : 0;
}

const char* frame_kind(const Sprite& s) {
    if (s.attributes.count("label")) return "label";
    if (s.attributes.count("fill")) return "fill";
    return "strip";
}

} // namespace

WebRenderer::WebRenderer(const SpriteBank& sprites, const std::filesystem::path& font_manifest,
                         const std::string& default_font, Size room)
    : room_(room) {
    int id = 0;
    for (const Sprite* s : sprites.all()) {
        ids_[s] = id;
        js_add_sprite(id, s->name.c_str(), s->width, s->height, s->origin_x, s->origin_y, s->frames,
                      frame_kind(*s), picture_url(*s, s->attribute("file")).c_str(),
                      picture_url(*s, s->attribute("under")).c_str(), s->attribute("label").c_str(),
                      label_px(*s), s->attribute("color", "#aaaaaa").c_str());
        ++id;
    }
    IniFile fonts = IniFile::load(font_manifest);
    if (!fonts.loaded()) throw AssetError(font_manifest.string() + ": cannot read font manifest");
    bool has_default = false;
    for (const std::string& name : fonts.sections()) {
        std::filesystem::path file = fonts.read_string(name, "file", "");
        double size = fonts.read_real(name, "size", 20);
        if (file.empty())
            throw AssetError(font_manifest.string() + ": font " + name + ": file is missing");
        // The page serves each font file by its name under fonts/.
        std::string url = "fonts/" + file.filename().string();
        js_add_font(name.c_str(), url.c_str(), int(size), name == default_font);
        has_default = has_default || name == default_font;
    }
    if (!has_default)
        throw AssetError(font_manifest.string() + ": font " + default_font + " is missing");
}

bool WebRenderer::fit() {
    double s[4];
    js_fit_canvas(s);
    backing_ = {s[0], s[1]};
    css_ = {s[2], s[3]};
    double scale = window::fit_letterbox(backing_, room_).scale;
    unsettled_ = scale != art_scale_ ? unsettled_ + 1 : 0;
    if (scale > 0 && (art_scale_ == 0 || unsettled_ >= kSettleFrames)) {
        art_scale_ = scale;
        unsettled_ = 0;
        js_build_art(scale);
    }
    return art_ready();
}

bool WebRenderer::art_ready() const {
    return js_art_ready() != 0;
}

Point WebRenderer::room_point(double css_x, double css_y) const {
    return window::room_point({css_x, css_y}, css_, room_);
}

void WebRenderer::begin_frame(int width, int height) {
    if (!shown_) return;
    room_ = {double(width), double(height)};
    box_ = window::fit_letterbox(backing_, room_);
    box_.x = std::floor(box_.x);
    box_.y = std::floor(box_.y);
    js_begin_frame(box_.x, box_.y, std::lround(room_.w * box_.scale),
                   std::lround(room_.h * box_.scale));
}

void WebRenderer::draw_sprite(const Sprite& sprite, int frame, double x, double y, double alpha,
                              double angle) {
    if (!shown_) return;
    auto it = ids_.find(&sprite);
    if (it == ids_.end()) return;
    const double s = box_.scale;
    const double left = x - sprite.origin_x, top = y - sprite.origin_y;
    if (angle != 0) {
        js_draw_sprite(it->second, frame, box_.x + left * s, box_.y + top * s, sprite.width * s,
                       sprite.height * s, s, alpha, angle);
        return;
    }
    // Unturned, on the whole pixels its room edges map to, as the desktop
    // draws it: tiles that meet in the room meet on the canvas.
    const window::PixelSpan across = window::pixel_span(box_.x, s, left, sprite.width);
    const window::PixelSpan down = window::pixel_span(box_.y, s, top, sprite.height);
    js_draw_sprite(it->second, frame, across.start, down.start, across.size, down.size, s, alpha,
                   angle);
}

void WebRenderer::draw_text(const std::string& font, double x, double y, const std::string& text,
                            Color color, Align align) {
    if (!shown_ || text.empty()) return;
    js_draw_text(font.c_str(), box_.x + x * box_.scale, box_.y + y * box_.scale, text.c_str(),
                 box_.scale, color.r, color.g, color.b, color.a, static_cast<int>(align));
}

void WebRenderer::fill_rect(const Rect& r, Color color) {
    if (!shown_) return;
    const double s = box_.scale;
    js_fill_rect(box_.x + r.x * s, box_.y + r.y * s, r.w * s, r.h * s, color.r, color.g, color.b,
                 color.a);
}

} // namespace rt::web
