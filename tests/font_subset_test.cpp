// The page's fonts keep only the characters web/font_subset.txt lists: every
// text the game draws, on every screen and in every sprite's frames, must be
// made of them, or the page would draw it in another font.
#include "game/boot.hpp"
#include "game/obj_save_notice.hpp"
#include "game/room_names.hpp"
#include "runtime/sprite.hpp"
#include "screens_harness.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

using rt::headless::DrawCall;

// The code points of the subset's ranges ("U+0020-007E" or "U+00E9").
std::set<char32_t> subset() {
    std::ifstream in(std::filesystem::path(SKIES_SOURCE_DIR) / "web" / "font_subset.txt");
    std::set<char32_t> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream range(line);
        for (std::string part; std::getline(range, part, ',');) {
            const auto at = part.find("U+");
            if (at == std::string::npos) continue;
            const std::string span = part.substr(at + 2);
            const auto dash = span.find('-');
            const char32_t first = char32_t(std::stoul(span.substr(0, dash), nullptr, 16));
            const char32_t last = dash == std::string::npos
                                      ? first
                                      : char32_t(std::stoul(span.substr(dash + 1), nullptr, 16));
            for (char32_t c = first; c <= last; ++c)
                out.insert(c);
        }
    }
    return out;
}

// The code points of a UTF-8 text; a byte that starts no character stands for itself.
std::vector<char32_t> code_points(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int more = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : 0;
        char32_t c = more ? b & (0x3f >> more) : b;
        for (int k = 1; k <= more && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        out.push_back(c);
        i += 1 + more;
    }
    return out;
}

// Every text drawn while the game is driven, with where it was first seen.
struct DrawnTexts {
    rt::LocalAds ads = game::make_ads(test::game_assets());
    // A phone's system, so that an interstitial is kept loading for the shop.
    test::Game g{1, rt::OsType::android, &ads};
    std::map<std::string, std::string> texts;
    std::set<std::string> rooms;
    bool saw_banner = false, saw_card = false;

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            g.run(1);
            rooms.insert(g.e.room_name());
            saw_banner |= ads.banner_shown();
            saw_card |= ads.interstitial_shown();
            for (const DrawCall& c : g.platform.renderer.calls)
                if (!c.text.empty()) texts.emplace(c.text, g.e.room_name());
        }
    }
    void enter(const std::string& room, int frames) {
        g.enter(room);
        run(frames);
    }
};

TEST(FontSubset, EveryTextTheGameDrawsIsInThePagesFontSubset) {
    const std::set<char32_t> kept = subset();
    ASSERT_FALSE(kept.empty()) << "no ranges in web/font_subset.txt";

    DrawnTexts d;
    d.g.boot();
    d.run(300); // loading, then the main menu
    d.enter(game::kTrainingRoom, 250);
    for (int stage = 1; stage <= 30; ++stage) {
        d.g.ctl().stage = stage;
        d.enter(game::kStageRoom, 300);
    }
    for (const double kils : {0.0, 40.0, 1e6}) {
        d.g.ctl().stage = 30;
        d.g.ctl().kils = kils;
        d.enter(game::kResultRoom, 300);
    }
    for (const double score : {0.0, 1e15}) {
        d.g.e.score = score;
        d.g.ctl().level = score ? 1e6 : 1;
        d.enter(game::kShopRoom, 600);
    }
    d.enter(game::kMissionsRoom, 60);
    for (const char* notice : {game::kSaveFailedText, game::kSaveUnreadableText}) {
        game::show_save_notice(d.g.e, notice);
        d.run(5);
    }
    // Every frame of every sprite: its label, and a placeholder's name and number.
    for (const rt::Sprite* s : test::game_sprites().all())
        for (int f = 0; f < s->frames; ++f) {
            d.texts.emplace(s->label_text(f), "sprite " + s->name);
            if (s->look.placeholder()) {
                d.texts.emplace(s->name, "placeholder");
                d.texts.emplace(std::to_string(f), "placeholder " + s->name);
            }
        }

    for (const char* room :
         {game::kLoadingRoom, game::kMainRoom, game::kStageRoom, game::kTrainingRoom,
          game::kShopRoom, game::kResultRoom, game::kMissionsRoom})
        EXPECT_TRUE(d.rooms.count(room)) << "never in " << room;
    EXPECT_TRUE(d.saw_banner);
    EXPECT_TRUE(d.saw_card);
    for (const auto& [text, where] : d.texts)
        for (char32_t c : code_points(text))
            if (c != '\n' && !kept.count(c))
                ADD_FAILURE() << "U+" << std::hex << std::uppercase << unsigned(c) << " in \""
                              << text << "\" (" << where << ") is not in web/font_subset.txt";
}

} // namespace
