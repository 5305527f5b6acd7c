/*
 * Collects manifest sections and the stems of score files into one set, so a name given twice
 * appears once and the names come out sorted.
 */
#include "runtime/sound_names.hpp"

#include "runtime/asset_error.hpp"
#include "runtime/ini.hpp"
#include "runtime/synth.hpp"

namespace rt {

std::set<std::string> sound_names(const std::filesystem::path& dir) {
    SoundFiles files = sound_files(dir);
    std::set<std::string> names;
    for (const auto& file : files.manifests) {
        IniFile ini = IniFile::load(file);
        if (!ini.loaded()) throw AssetError(file.string() + ": cannot read sound manifest");
        for (const std::string& s : ini.sections())
            names.insert(s);
    }
    for (const auto& file : files.scores)
        names.insert(file.stem().string());
    return names;
}

} // namespace rt
