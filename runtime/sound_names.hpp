#pragma once
#include <filesystem>
#include <set>
#include <string>

namespace rt {
// The names of the sounds declared in a sound folder: a section of a
// manifest, or a piece in its scores/ folder. Throws AssetError when the folder is missing.
std::set<std::string> sound_names(const std::filesystem::path& dir);
} // namespace rt
