/*
 * Builds a checked table of fonts from an INI document, one font per section. The file route and
 * the text route meet in one reader, so both apply the same checks. The first fault throws, so a
 * caller gets a complete table or none.
 */
#include "runtime/font_table.hpp"

#include "runtime/asset_error.hpp"
#include "runtime/ini.hpp"

#include <cmath>

namespace rt {

FontTable FontTable::load(const std::filesystem::path& manifest) {
    return read(IniFile::load(manifest), manifest);
}

FontTable FontTable::parse(const std::optional<std::string>& text,
                           const std::filesystem::path& manifest) {
    return read(IniFile::parse(text), manifest);
}

FontTable FontTable::read(const IniFile& ini, const std::filesystem::path& manifest) {
    // A document that failed to load lists no sections, so without this test it would pass as a
    // table with no fonts.
    if (!ini.loaded()) throw AssetError(manifest.string() + ": cannot read font manifest");
    FontTable t;
    t.manifest_ = manifest;
    for (const std::string& name : ini.sections()) {
        auto fail = [&](const std::string& what) {
            throw AssetError(manifest.string() + ": font " + name + ": " + what);
        };
        FontDef font;
        for (const auto& [key, value] : ini.entries(name)) {
            if (key == "file") {
                font.file = manifest.parent_path() / value; // an absolute path stays as it is
            } else if (key == "size") {
                std::optional<double> size = IniFile::parse_real(value);
                // The last test also stops a NaN, which slips past both range tests; 20.5 fails
                // there because its floor is 20.
                if (!size || *size < 4 || *size > 200 || *size != std::floor(*size))
                    fail("size must be a whole number from 4 to 200");
                font.size = static_cast<int>(*size);
            } else {
                fail("unknown key '" + key + "'");
            }
        }
        if (font.file.empty()) fail("file is missing");
        t.fonts_[name] = font;
    }
    return t;
}

// The pointer leads into this table's own map, so it must not outlive the table.
const FontDef* FontTable::find(const std::string& name) const {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : &it->second;
}

void FontTable::require(const std::string& font) const {
    if (!find(font)) throw AssetError(manifest_.string() + ": font " + font + " is missing");
}

} // namespace rt
