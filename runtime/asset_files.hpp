#pragma once
// Where a platform finds the files it makes its fonts and sounds from; the
// game names them (its asset folder's layout is its own).

#include <filesystem>

namespace rt {

struct AssetFiles {
    std::filesystem::path fonts;  // the font manifest
    std::filesystem::path sounds; // the folder of sound manifests
};

} // namespace rt
