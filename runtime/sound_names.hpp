#pragma once
#include <filesystem>
#include <set>
#include <string>

namespace rt {
// The names of the sounds declared in every *.ini of a sound-manifest folder
// (one section per sound). Throws AssetError when the folder is missing.
std::set<std::string> sound_names(const std::filesystem::path& dir);
} // namespace rt
