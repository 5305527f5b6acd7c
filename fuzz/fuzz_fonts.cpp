// The font manifest: any text reads or stops with an asset error, and what
// reads names a file and a size the platforms can make a font of (keys above
// any section make a font with no name, which nothing can ask for).
#include "runtime/asset_error.hpp"
#include "runtime/font_table.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        rt::FontTable t = rt::FontTable::parse(
            std::string(reinterpret_cast<const char*>(data), size), "/assets/fonts.ini");
        for (const auto& [name, font] : t.all()) {
            if (font.file.empty()) std::abort();
            if (font.size < 4 || font.size > 200) std::abort();
        }
    } catch (const rt::AssetError&) {
    }
    return 0;
}
