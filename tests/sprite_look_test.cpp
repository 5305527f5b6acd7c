// The sprite manifests' look keys and the font manifest, read once for both
// platforms: what they mean, and each mistake refused in one line naming the
// file, the sprite or font, and the key.
#include "runtime/font_table.hpp"
#include "runtime/sprite.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// The error `load` throws, or "" when it loads.
template <class Load> std::string refusal(Load load) {
    // Only rt::AssetError is turned into text. Any other exception passes through and fails the
    // calling test, so a wrong error type cannot be mistaken for a refusal.
    try {
        load();
    } catch (const rt::AssetError& e) {
        return e.what();
    }
    return "";
}

TEST(SpriteLook, EachKeyMeansTheSameForEveryPlatform) {
    rt::SpriteBank bank;
    // The four sprites each take a different look: a strip file, a label over a picture, a fill
    // over a track, and a bare colour with no file.
    bank.load_text("[spr_strip]\nsize = 20 x 10\nframes = 4\nfile = strip.svg\n"
                   "[spr_stage]\nsize = 200 x 60\nframes = 30\nfile = banner.svg\n"
                   "label = Stage %d\nlabel_size = 24\n"
                   "[spr_bar]\nsize = 100 x 8\nframes = 101\nfill = horizontal\nfile = bar.svg\n"
                   "under = track.svg\n"
                   "[spr_box]\nsize = 8 x 8\nframes = 3\ncolor = #D04010\n",
                   "/assets/sprites/looks.ini");
    const rt::SpriteLook& strip = bank.get("spr_strip").look;
    EXPECT_EQ(strip.kind, rt::FrameKind::strip);
    // A relative file name is resolved against the manifest's own folder, here /assets/sprites.
    EXPECT_EQ(strip.file, "/assets/sprites/strip.svg");
    // The argument is the sprite's frame count: a strip holds its 4 frames side by side, so it has
    // 4 columns.
    EXPECT_EQ(strip.columns(4), 4);

    const rt::Sprite& stage = bank.get("spr_stage");
    EXPECT_EQ(stage.look.kind, rt::FrameKind::label);
    EXPECT_EQ(stage.look.label_px, 24);
    EXPECT_EQ(stage.look.columns(stage.frames), 1); // one picture under every number
    // The frame number takes the place of %d in the label, so frame 17 reads "Stage 17".
    EXPECT_EQ(stage.label_text(17), "Stage 17");

    const rt::Sprite& bar = bank.get("spr_bar");
    EXPECT_EQ(bar.look.kind, rt::FrameKind::fill);
    EXPECT_EQ(bar.look.under, "/assets/sprites/track.svg");
    // The fraction runs over frames - 1: with 101 frames the indices go from 0 to 100, so the
    // first is exactly empty and the last exactly full.
    EXPECT_EQ(bar.fill_fraction(0), 0);
    EXPECT_EQ(bar.fill_fraction(100), 1);

    // With no file key the sprite is a placeholder, and it needs one column however many frames it
    // has.
    const rt::SpriteLook& box = bank.get("spr_box").look;
    EXPECT_TRUE(box.placeholder());
    EXPECT_EQ(box.columns(3), 1);
    EXPECT_EQ(box.color.r, 0xd0);
    EXPECT_EQ(box.color.g, 0x40);
    EXPECT_EQ(box.color.b, 0x10);
    EXPECT_EQ(bank.get("spr_strip").look.color.r, 170); // the placeholder's own grey
}

// Each case adds its keys to an otherwise valid 8 x 8 sprite, so the refusal can only come from
// them. Values are refused rather than trimmed: "24px" does not become 24, nor 12.5 become 12. The
// two "under" cases lack fill and file in turn, which shows that both are needed.
TEST(SpriteLook, AMistakeIsRefusedNamingTheFileTheSpriteAndTheKey) {
    struct Case {
        const char* keys;
        const char* says;
    } const cases[] = {
        {"label = X\nlabel_size = 500", "label_size must be 6 to 96"},
        {"label = X\nlabel_size = 5", "label_size must be 6 to 96"},
        {"label = X\nlabel_size = 24px", "label_size must be 6 to 96"},
        {"label = X\nlabel_size = 12.5", "label_size must be 6 to 96"},
        {"label_size = 24", "label_size needs label"},
        {"frames = 3\nfill = vertical", "fill must be horizontal"},
        {"frames = 3\nlabel = X\nfill = horizontal", "label and fill cannot both be set"},
        {"file = a.svg\nunder = b.svg", "under needs fill and file"},
        {"frames = 3\nfill = horizontal\nunder = b.svg", "under needs fill and file"},
        {"color = red", "color must be #rrggbb"},
        {"color = #12345g", "color must be #rrggbb"},
        {"colour = #123456", "unknown key 'colour'"},
    };
    // A new bank for each case keeps a refused load from affecting the next one.
    for (const Case& c : cases) {
        rt::SpriteBank bank;
        const std::string what = refusal([&] {
            bank.load_text(std::string("[spr_bad]\nsize = 8 x 8\n") + c.keys + "\n", "bad.ini");
        });
        // The whole message is compared, so rewording an error in the loader means changing the
        // table too.
        EXPECT_EQ(what, std::string("bad.ini: sprite spr_bad: ") + c.says) << c.keys;
    }
}

TEST(FontTable, ReadsEachFontsFileAndSize) {
    const rt::FontTable fonts =
        rt::FontTable::parse("[fnt_hud]\nfile = /usr/share/fonts/a.ttf\nsize = 20\n"
                             "[fnt_small]\nfile = small.ttf\nsize = 14\n"
                             "[fnt_plain]\nfile = plain.ttf\n",
                             "/game/assets/fonts.ini");
    ASSERT_EQ(fonts.all().size(), 3u);
    EXPECT_EQ(fonts.find("fnt_hud")->file, "/usr/share/fonts/a.ttf"); // absolute, as it is
    // A relative font path starts from the manifest's folder, /game/assets.
    EXPECT_EQ(fonts.find("fnt_small")->file, "/game/assets/small.ttf");
    EXPECT_EQ(fonts.find("fnt_small")->size, 14);
    // fnt_plain gives no size, so this 20 is the default and not a value read from the text.
    EXPECT_EQ(fonts.find("fnt_plain")->size, 20);
    // The two lookups differ on an unknown name: find returns null, while require throws an error
    // naming the manifest and the font.
    EXPECT_EQ(fonts.find("fnt_none"), nullptr);
    EXPECT_EQ(refusal([&] { fonts.require("fnt_hud"); }), "");
    EXPECT_EQ(refusal([&] { fonts.require("fnt_big"); }),
              "/game/assets/fonts.ini: font fnt_big is missing");
}

TEST(FontTable, AMistakeIsRefusedNamingTheFileTheFontAndTheKey) {
    struct Case {
        // Optional, so that the first case can pass an unreadable manifest, which parse must tell
        // apart from one with faulty text.
        std::optional<std::string> text;
        const char* says;
    } const cases[] = {
        {std::nullopt, "fonts.ini: cannot read font manifest"},
        {"[fnt_a]\nsize = 20\n", "fonts.ini: font fnt_a: file is missing"},
        {"[fnt_a]\nfile = a.ttf\nsize = 3\n", "fonts.ini: font fnt_a: size must be"},
        {"[fnt_a]\nfile = a.ttf\nsize = 201\n", "fonts.ini: font fnt_a: size must be"},
        {"[fnt_a]\nfile = a.ttf\nsize = 20.5\n", "fonts.ini: font fnt_a: size must be"},
        {"[fnt_a]\nfile = a.ttf\nsize = big\n", "fonts.ini: font fnt_a: size must be"},
        {"[fnt_a]\nfile = a.ttf\nweight = bold\n", "fonts.ini: font fnt_a: unknown key 'weight'"},
    };
    for (const Case& c : cases) {
        const std::string what = refusal([&] { rt::FontTable::parse(c.text, "fonts.ini"); });
        // rfind from position 0 matches only at the start, so the message must begin with the
        // expected words but may go on, as the size errors can with their range.
        EXPECT_EQ(what.rfind(c.says, 0), 0u) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
}

} // namespace
