// A picture file is drawn only when it is a whole SVG document: every
// picture of the game is one, and none of them cut off anywhere is.
#include "runtime/svg_document.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(SvgDocument, EveryPictureOfTheGameIsWholeAndNoneCutOffIs) {
    int pictures = 0;
    for (const auto& entry :
         fs::directory_iterator(fs::path(SKIES_SOURCE_DIR) / "assets/sprites")) {
        if (entry.path().extension() != ".svg") continue;
        ++pictures;
        const std::string svg = read(entry.path());
        EXPECT_TRUE(rt::is_whole_svg(svg)) << entry.path();
        // Cut anywhere before the root's end tag is complete: at a hundred
        // places through it, and at each of its last bytes.
        const std::size_t end = svg.rfind("</svg>") + 6;
        std::vector<std::size_t> cuts;
        for (std::size_t cut = 0; cut < end; cut += std::max<std::size_t>(1, end / 101))
            cuts.push_back(cut);
        for (std::size_t back = 1; back <= 8 && back <= end; ++back)
            cuts.push_back(end - back);
        for (std::size_t cut : cuts)
            EXPECT_FALSE(rt::is_whole_svg(svg.substr(0, cut))) << entry.path() << " cut at " << cut;
    }
    EXPECT_GT(pictures, 0);
}

TEST(SvgDocument, MarkupThatMayHoldAnglesOrEndTags) {
    struct Case {
        const char* what;
        const char* text;
        bool whole;
    } const cases[] = {
        {"empty root", "<svg/>", true},
        {"declaration, comment and document type first",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a > b -->\n"
         "<!DOCTYPE svg [<!ENTITY e \"x>y\">]>\n<svg><g/></svg>\n",
         true},
        {"'>' and '/' in values", "<svg a=\"1>2\" b='/'><path d=\"M0 0\"/></svg>", true},
        {"end tag inside character data", "<svg><style><![CDATA[</svg>]]></style></svg>", true},
        {"prefixed root", "<s:svg xmlns:s=\"http://www.w3.org/2000/svg\"></s:svg>", true},
        {"comment left open", "<svg><!-- </svg>", false},
        {"character data left open", "<svg><style><![CDATA[</style></svg>", false},
        {"tags crossed", "<svg><g><rect></g></rect></svg>", false},
        {"another root", "<svg/><svg/>", false},
        {"not an svg root", "<html></html>", false},
        {"text outside the root", "<svg/>trailing", false},
        {"empty file", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::is_whole_svg(c.text), c.whole) << c.what;
}

} // namespace
