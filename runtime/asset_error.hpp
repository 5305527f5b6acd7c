#pragma once
// A game file (a manifest, a picture, a score, a font) that is missing or
// malformed: what stops the start, with one line naming the file.

#include <stdexcept>

namespace rt {

struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace rt
