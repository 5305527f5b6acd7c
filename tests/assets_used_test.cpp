// The list of sprites and sounds the game checks at start stays the list its
// code names, and the game's own manifests declare every one.
#include "game/assets_used.hpp"
#include "game_harness.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::set<std::string> named_in_sources(const std::string& prefix) {
    std::set<std::string> names;
    const std::regex literal("\"(" + prefix + "_[A-Za-z0-9_]*)\"");
    for (const char* folder : {"game", "stages"})
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(SKIES_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".hpp") continue;
            if (entry.path().filename() == "assets_used.hpp") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator m(s.begin(), s.end(), literal), end; m != end; ++m)
                names.insert((*m)[1]);
        }
    return names;
}

template <std::size_t N> std::set<std::string> as_set(const std::string_view (&list)[N]) {
    return {std::begin(list), std::end(list)};
}

TEST(AssetsUsed, TheListIsWhatTheCodeNames) {
    EXPECT_EQ(as_set(game::kSpritesUsed), named_in_sources("spr"));
    EXPECT_EQ(as_set(game::kSoundsUsed), named_in_sources("snd"));
}

TEST(AssetsUsed, TheGamesManifestsDeclareEveryOne) {
    const auto sounds = rt::sound_names(fs::path(SKIES_SOURCE_DIR) / "assets" / "sounds");
    EXPECT_EQ(game::first_missing_asset(test::game_sprites(), sounds), "");
    EXPECT_EQ(game::first_missing_asset(rt::SpriteBank{}, sounds), "sprite spr_MyPlane");
    EXPECT_EQ(game::first_missing_asset(test::game_sprites(), {}), "sound snd_Explosion1");
}

} // namespace
