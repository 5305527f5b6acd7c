#include "runtime/sound_names.hpp"

#include "runtime/ini.hpp"
#include "runtime/sprite.hpp"

namespace rt {

std::set<std::string> sound_names(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        throw AssetError(dir.string() + ": sound folder not found");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".ini") continue;
        IniFile ini = IniFile::load(entry.path());
        if (!ini.loaded()) throw AssetError(entry.path().string() + ": cannot read sound manifest");
        for (const std::string& s : ini.sections())
            names.insert(s);
    }
    return names;
}

} // namespace rt
