/*
 * Compares the names the code relies on with those the manifests declare, and stops at the first
 * gap. first_missing_asset only reports, as a string; check_assets reads the fonts, asks it and
 * turns a non-empty answer into an exception.
 */
#include "game/assets_used.hpp"

#include "game/asset_folder.hpp"
#include "runtime/font_table.hpp"
#include "runtime/sprite.hpp"

namespace game {

std::string first_missing_asset(const rt::SpriteBank& sprites, const std::set<std::string>& sounds,
                                const std::set<std::string>& fonts) {
    for (std::string_view name : kSpritesUsed)
        if (!sprites.find(std::string(name))) return "sprite " + std::string(name);
    for (std::string_view name : kSoundsUsed)
        if (!sounds.count(std::string(name))) return "sound " + std::string(name);
    for (std::string_view name : kFontsUsed)
        if (!fonts.count(std::string(name))) return "font " + std::string(name);
    return {};
}

void check_assets(const std::filesystem::path& assets, const rt::SpriteBank& sprites,
                  const std::set<std::string>& sounds) {
    const std::filesystem::path font_manifest = assets / kFontsFile;
    const rt::FontTable table = rt::FontTable::load(font_manifest);
    std::set<std::string> fonts;
    for (const auto& [name, font] : table.all())
        fonts.insert(name);
    const std::string missing = first_missing_asset(sprites, sounds, fonts);
    if (missing.empty()) return;
    // Tests for a prefix, which ties this to the wording of first_missing_asset: "sprite spr_yes"
    // leads to the sprites folder, "sound snd_bg" to the sounds folder, and what is left must be a
    // font.
    auto is = [&](const char* kind) { return missing.rfind(kind, 0) == 0; };
    const std::filesystem::path where = is("sprite ")  ? assets / kSpritesFolder
                                        : is("sound ") ? assets / kSoundsFolder
                                                       : font_manifest;
    throw rt::AssetError(where.string() + ": no " + missing + " is declared");
}

} // namespace game
