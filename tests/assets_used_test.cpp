// The list of sprites, sounds and fonts the game checks at start stays the
// list the code names (the game's and the engine's), and the game's own
// manifests declare every one.
#include "game/assets_used.hpp"
#include "game_harness.hpp"
#include "runtime/sound_names.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>

namespace {

namespace fs = std::filesystem;

bool is_name_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Each string literal in `s` that is a whole name starting with `prefix` and an
// underscore, quotes left off.
void add_literals(const std::string& s, const std::string& prefix, std::set<std::string>& names) {
    const std::string opening = "\"" + prefix + "_";
    for (std::size_t at = s.find(opening); at != std::string::npos; at = s.find(opening, at)) {
        std::size_t end = at + opening.size();
        while (end < s.size() && is_name_char(s[end]))
            ++end;
        if (end < s.size() && s[end] == '"') {
            names.insert(s.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            at += 1;
        }
    }
}

std::set<std::string> named_in_sources(std::initializer_list<const char*> folders,
                                       const std::string& prefix) {
    std::set<std::string> names;
    for (const char* folder : folders)
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(SKIES_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".hpp") continue;
            if (entry.path().filename() == "assets_used.hpp") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            add_literals(text.str(), prefix, names);
        }
    return names;
}

template <std::size_t N> std::set<std::string> as_set(const std::string_view (&list)[N]) {
    return {std::begin(list), std::end(list)};
}

TEST(AssetsUsed, TheListIsWhatTheCodeNames) {
    EXPECT_EQ(as_set(game::kSpritesUsed), named_in_sources({"game", "stages"}, "spr"));
    EXPECT_EQ(as_set(game::kSoundsUsed), named_in_sources({"game", "stages"}, "snd"));
    EXPECT_EQ(as_set(game::kFontsUsed), named_in_sources({"game", "stages"}, "fnt"));
}

// The engine is handed the game's names (fonts among them), so it writes none
// of its own that the list above would not check.
TEST(AssetsUsed, TheEngineNamesNone) {
    for (const char* prefix : {"spr", "snd", "fnt"})
        EXPECT_EQ(named_in_sources({"runtime"}, prefix), std::set<std::string>{}) << prefix;
}

TEST(AssetsUsed, TheGamesManifestsDeclareEveryOne) {
    const fs::path assets = fs::path(SKIES_SOURCE_DIR) / "assets";
    const auto sounds = rt::sound_names(assets / "sounds");
    EXPECT_NO_THROW(game::check_assets(assets, test::game_sprites(), sounds));
    const std::set<std::string> fonts = {"fnt_hud", "fnt_small", "fnt_tiny"};
    EXPECT_EQ(game::first_missing_asset(rt::SpriteBank{}, sounds, fonts), "sprite spr_MyPlane");
    EXPECT_EQ(game::first_missing_asset(test::game_sprites(), {}, fonts), "sound snd_Explosion1");
    EXPECT_EQ(game::first_missing_asset(test::game_sprites(), sounds, {"fnt_hud"}),
              "font fnt_small");
}

} // namespace
