// The sprite manifest's limits: values no picture of the game comes near, or
// a size that is not whole pixels, stop the load with one line naming the file
// and the sprite, before anything tries to make room for them.
#include "platform_test_files.hpp"
#include "runtime/sprite.hpp"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

TEST(SpriteManifest, OutsizedOrFractionalValuesAreRejectedNamingTheSprite) {
    struct Case {
        const char* body;
        const char* says; // part of the message
    };
    const Case cases[] = {
        {"size = 40000 x 40000", "size is larger"},
        {"size = 1e10 x 1", "size is larger"},
        {"size = 0.5 x 8", "size must be"},
        {"size = 64.5 x 64", "whole numbers"},
        {"size = 64 x 63.999", "whole numbers"},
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

namespace {

// The plane is hit on a small core about its cockpit that holds its own point,
// whichever contact it is; everything else it meets is hit a little inside its
// picture.
TEST(SpriteManifest, CombatBoxesAreACoreForThePlaneAndInsideEveryPicture) {
    rt::SpriteBank bank;
    bank.load_dir(std::filesystem::path(SKIES_SOURCE_DIR) / "assets" / "sprites");
    for (const char* name : {"spr_MyPlane", "spr_my2", "spr_my3"}) {
        const rt::Rect& b = bank.get(name).bbox;
        EXPECT_TRUE(b.w >= 16 && b.w <= 24 && b.h >= 16 && b.h <= 24)
            << name << " is " << b.w << " x " << b.h;
        // The plane lands on a steering marker with its own point.
        EXPECT_TRUE(b.contains(bank.get(name).origin_x, bank.get(name).origin_y))
            << name << "'s core misses its own point";
    }
    for (const char* name :
         {"spr_MyPlane",      "spr_my2",     "spr_my3",           "spr_enemy1",
          "spr_enemy1prim",   "spr_enemy2",  "spr_enemy3",        "spr_enemy3prim",
          "spr_enemy4",       "spr_enemy5",  "spr_enemy5prim",    "spr_enemy6",
          "spr_enemy6prim",   "spr_enemy7",  "spr_enemy8",        "spr_enemy8prim",
          "spr_enemy_boss",   "spr_bullet1", "spr_bullet2",       "spr_bullet3",
          "spr_bullet4",      "spr_special", "spr_enemy_bullet1", "spr_bullet_nou",
          "spr_enemy_bullet2"}) {
        const rt::Sprite& s = bank.get(name);
        ASSERT_TRUE(s.has_bbox) << name;
        EXPECT_TRUE(s.bbox.x >= 1 && s.bbox.y >= 1 && s.bbox.x + s.bbox.w <= s.width - 1 &&
                    s.bbox.y + s.bbox.h <= s.height - 1)
            << name << " reaches its picture's edge";
    }
}

} // namespace
