// Writes the font files the font manifest names, one a line, for the site's
// layout to copy beside the page: read by the game's own font reader, so the
// site serves what the page asks for.
//   font_files FONTS_INI OUT
#include "runtime/asset_error.hpp"
#include "runtime/font_table.hpp"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: font_files FONTS_INI OUT\n";
        return 2;
    }
    try {
        const rt::FontTable fonts = rt::FontTable::load(argv[1]);
        std::ofstream out(argv[2]);
        for (const auto& [name, font] : fonts.all())
            out << font.file.string() << '\n';
        if (!out.flush()) {
            std::cerr << argv[2] << ": cannot be written\n";
            return 1;
        }
    } catch (const rt::AssetError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
