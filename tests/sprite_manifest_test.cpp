// The sprite manifest's limits: values no picture of the game comes near stop
// the load with one line naming the file and the sprite, before anything
// tries to make room for them.
#include "platform_test_files.hpp"
#include "runtime/sprite.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SpriteManifest, OutsizedValuesAreRejectedNamingTheSprite) {
    struct Case {
        const char* body;
        const char* says; // part of the message
    };
    const Case cases[] = {
        {"size = 40000 x 40000", "size is larger"},
        {"size = 1e10 x 1", "size is larger"},
        {"size = 0.5 x 8", "size must be"},
        {"size = 8 x 8\nframes = 1e10", "frames is more"},
        {"size = 8 x 8\nframes = 5000", "frames is more"},
        {"size = 4096 x 4096\nframes = 4", "pixels"},
    };
    for (const Case& c : cases) {
        test::ScratchDir dir("sprites");
        auto file = dir.write("big.ini", std::string("[spr_big]\n") + c.body + "\n");
        rt::SpriteBank bank;
        try {
            bank.load_file(file);
            ADD_FAILURE() << c.body << ": loaded";
        } catch (const rt::AssetError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("big.ini: sprite spr_big: "), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

TEST(SpriteManifest, TheLargestSpritesOfTheGameStillLoad) {
    test::ScratchDir dir("sprites");
    auto file = dir.write("fine.ini", "[spr_room]\nsize = 512 x 704\n\n"
                                      "[spr_bar]\nsize = 512 x 76\nframes = 101\n");
    rt::SpriteBank bank;
    bank.load_file(file);
    EXPECT_EQ(bank.get("spr_bar").frames, 101);
    EXPECT_EQ(bank.get("spr_room").height, 704);
}

} // namespace
