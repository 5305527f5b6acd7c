/*
 * Keeps draw requests as plain records and counts logged sound calls, so that a test can compare
 * them with what it expects. Draws of every kind go into one list in call order, and the
 * renderer's begin_frame empties it. With record off no draw is listed, but sprites are still
 * checked against the names that prepare stored.
 */
#include "runtime/platform/headless/headless.hpp"

#include "runtime/sprite.hpp"

#include <algorithm>

namespace rt::headless {

void RecordingRenderer::draw_sprite(const Sprite& s, int frame, double x, double y, double alpha,
                                    double) {
    // Runs before the record check, so a long simulation still notes sprites that were not
    // prepared. A name is noted once however often it is drawn, and being in soon does not count
    // as prepared.
    if (std::find(now.begin(), now.end(), s.name) == now.end() &&
        std::find(unprepared.begin(), unprepared.end(), s.name) == unprepared.end())
        unprepared.push_back(s.name);
    if (!record) return;
    DrawCall& c = calls.emplace_back();
    c.kind = DrawCall::sprite;
    c.name = s.name;
    c.frame = frame;
    c.x = x;
    c.y = y;
    c.alpha = alpha;
    c.text = s.label_text(frame);
    c.fill = s.fill_fraction(frame);
}

void RecordingRenderer::prepare(const std::vector<const Sprite*>& now_pictures,
                                const std::vector<const Sprite*>& soon_pictures) {
    now.clear();
    soon.clear();
    for (const Sprite* p : now_pictures)
        now.push_back(p->name);
    for (const Sprite* p : soon_pictures)
        soon.push_back(p->name);
}

void RecordingRenderer::draw_text(const std::string& font, double x, double y,
                                  const std::string& text, Color color, Align align) {
    if (!record) return;
    DrawCall& c = calls.emplace_back();
    c.kind = DrawCall::label;
    c.name = font;
    c.x = x;
    c.y = y;
    c.text = text;
    c.align = align;
    c.color = color;
}

void RecordingRenderer::fill_rect(const Rect& r, Color color) {
    if (!record) return;
    DrawCall& c = calls.emplace_back();
    c.kind = DrawCall::rect;
    c.x = r.x;
    c.y = r.y;
    c.w = r.w;
    c.h = r.h;
    c.color = color;
}

// Both the operation and the name must match: a looped sound is not counted as a played one.
int RecordingAudio::count(Call::Op op, const std::string& name) const {
    return static_cast<int>(std::count_if(
        calls.begin(), calls.end(), [&](const Call& c) { return c.op == op && c.name == name; }));
}

} // namespace rt::headless
