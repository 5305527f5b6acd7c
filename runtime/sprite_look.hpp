#pragma once
// What a sprite's picture looks like, from its manifest's keys:
//   file  = plane.svg     the picture; frames side by side when frames > 1 and
//                         there is no label or fill
//   label = Stage %d      every frame is the picture plus this text, %d its number
//   label_size = 24       with label: the text's height in room pixels (else
//                         a part of the picture's height)
//   fill  = horizontal    frame i shows the picture's left i/(frames-1)
//   under = track.svg     with fill: drawn whole beneath it (the empty track)
//   color = #d04040       the outlined box drawn while a sprite has no picture yet
// Read and checked with the manifest, so that every platform draws from the
// same values and refuses the same mistakes.

#include "runtime/types.hpp"

#include <filesystem>
#include <string>

namespace rt {

enum class FrameKind { strip, label, fill };

struct SpriteLook {
    std::filesystem::path file;  // against the manifest's folder; empty: the placeholder box
    std::filesystem::path under; // a fill's track
    FrameKind kind = FrameKind::strip;
    std::string label;
    int label_px = 0; // 0: by the picture's height
    Color color{170, 170, 170, 255};

    bool placeholder() const { return file.empty(); }
    // Frames side by side in the picture: a strip's, or one.
    int columns(int frames) const;

    // Takes one of them; what is wrong with its value, or "".
    std::string take(const std::string& key, const std::string& value,
                     const std::filesystem::path& base_dir);
    // Once every key is taken: what is wrong with them together, or "".
    std::string finish();

  private:
    bool fill_ = false;
};

} // namespace rt
