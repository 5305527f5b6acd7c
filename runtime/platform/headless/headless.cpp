#include "runtime/platform/headless/headless.hpp"

#include "runtime/sprite.hpp"

#include <algorithm>

namespace rt::headless {

void RecordingRenderer::draw_sprite(const Sprite& s, int frame, double x, double y, double alpha,
                                    double) {
    if (record) calls.push_back({DrawCall::sprite, s.name, frame, x, y, alpha, {}});
}

void RecordingRenderer::draw_text(const std::string& font, double x, double y,
                                  const std::string& text, Color, Align align) {
    if (record) calls.push_back({DrawCall::label, font, 0, x, y, 1, text, align});
}

void RecordingRenderer::fill_rect(const Rect& r, Color) {
    if (record) calls.push_back({DrawCall::rect, "", 0, r.x, r.y, 1, {}});
}

int RecordingAudio::count(Call::Op op, const std::string& name) const {
    return static_cast<int>(std::count_if(
        calls.begin(), calls.end(), [&](const Call& c) { return c.op == op && c.name == name; }));
}

} // namespace rt::headless
