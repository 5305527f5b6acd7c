/*
 * Builds a sprite's look in two steps: take checks and stores one key at a time, and finish,
 * called after the last key, settles the frame kind and refuses keys that clash. Faults come back
 * as text, which lets the caller add the file and sprite they belong to.
 */
#include "runtime/sprite_look.hpp"

#include "runtime/number_text.hpp"

#include <cmath>

namespace rt {

namespace {

constexpr int kLabelMinPx = 6, kLabelMaxPx = 96;

bool parse_color(const std::string& text, Color& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned v = 0;
    for (char c : text.substr(1)) {
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0) return false;
        // Each digit moves the earlier ones up four bits, so "#d04040" ends as 0xd04040, which the
        // shifts below cut into 208, 64 and 64.
        v = v * 16 + static_cast<unsigned>(d);
    }
    out = {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v), 255};
    return true;
}

} // namespace

int SpriteLook::columns(int frames) const {
    return kind == FrameKind::strip && !placeholder() ? frames : 1;
}

std::string SpriteLook::take(const std::string& key, const std::string& value,
                             const std::filesystem::path& base_dir) {
    if (key == "file") {
        file = base_dir / value;
    } else if (key == "label") {
        kind = FrameKind::label;
        label = value;
    } else if (key == "label_size") {
        std::optional<double> px = text_to_real(value);
        if (!px || *px < kLabelMinPx || *px > kLabelMaxPx || *px != std::floor(*px))
            return "label_size must be 6 to 96";
        label_px = static_cast<int>(*px);
    } else if (key == "fill") {
        if (value != "horizontal") return "fill must be horizontal";
        // Only noted for now, since a label key may still follow; finish turns it into the kind.
        fill_ = true;
    } else if (key == "under") {
        under = base_dir / value;
    } else if (key == "color") {
        if (!parse_color(value, color)) return "color must be #rrggbb";
    } else {
        return "unknown key '" + key + "'";
    }
    return "";
}

std::string SpriteLook::finish() {
    if (fill_) {
        if (kind == FrameKind::label) return "label and fill cannot both be set";
        kind = FrameKind::fill;
    }
    // Zero means that label_size was not given, as the accepted sizes start at 6.
    if (label_px && kind != FrameKind::label) return "label_size needs label";
    if (!under.empty() && (kind != FrameKind::fill || placeholder()))
        return "under needs fill and file";
    return "";
}

} // namespace rt
