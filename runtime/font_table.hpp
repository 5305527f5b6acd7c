#pragma once
// The fonts by name, from the font manifest (fonts.ini):
//   [hud]
//   file = DejaVuSans-Bold.ttf   absolute, or relative to the manifest's folder
//   size = 20                    its pixel height in the room, 4 to 200
// read and checked once here for every platform, the asset check and the
// site's layout.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace rt {

class IniFile;

struct FontDef {
    std::filesystem::path file;
    int size = 20;
};

class FontTable {
  public:
    // Throws AssetError naming the manifest, and the font and key at fault.
    static FontTable load(const std::filesystem::path& manifest);
    // The same for a manifest's text (nothing: unreadable), as if read from `manifest`.
    static FontTable parse(const std::optional<std::string>& text,
                           const std::filesystem::path& manifest);

    const FontDef* find(const std::string& name) const;
    const std::map<std::string, FontDef>& all() const { return fonts_; }
    const std::filesystem::path& manifest() const { return manifest_; }
    // Throws AssetError unless the manifest names `font`.
    void require(const std::string& font) const;

  private:
    static FontTable read(const IniFile& ini, const std::filesystem::path& manifest);

    std::filesystem::path manifest_;
    std::map<std::string, FontDef> fonts_;
};

} // namespace rt
