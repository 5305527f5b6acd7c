// The desktop's pictures and text: a room's pictures made before its first
// frame and the rest ahead of need, made again at a new scale, and made in
// the pixel formats that the software renderer draws without converting.
#include "platform_test_files.hpp"
#include "runtime/platform/sdl/renderer.hpp"
#include "runtime/platform/sdl/sprite_art.hpp"
#include "runtime/platform/sdl/text.hpp"
#include "runtime/platform/window/sprite_place.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

// A strip of `frames` 128 x 128 frames, each a disc on a square.
std::string svg(int frames, const char* fill, const char* opacity = "1") {
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      std::to_string(128 * frames) + " 128\">";
    for (int i = 0; i < frames; ++i) {
        const std::string x = std::to_string(128 * i);
        out += "<rect x=\"" + x + "\" width=\"128\" height=\"128\" fill=\"" + fill +
               "\" fill-opacity=\"" + opacity + "\"/><circle cx=\"" + std::to_string(128 * i + 64) +
               "\" cy=\"64\" r=\"50\" fill=\"#ffffff\"/>";
    }
    return out + "</svg>";
}

// Four sprites (two of them strips of frames) and a font, drawn by a
// software renderer into a surface in memory, or into a window.
struct ArtFixture : ::testing::Test {
    test::ScratchDir dir{"art"};
    rt::SpriteBank sprites;
    SurfacePtr target{nullptr, SDL_FreeSurface};
    RendererPtr sdl{nullptr, SDL_DestroyRenderer};

    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        dir.write("fonts.ini",
                  "[fnt_test]\nfile = /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf\n"
                  "size = 12\n");
        dir.write("sprites/art.ini", "[spr_a]\nsize = 128 x 128\nfile = a.svg\n"
                                     "[spr_b]\nsize = 128 x 128\nframes = 3\nfile = b.svg\n"
                                     "[spr_c]\nsize = 128 x 128\nfile = c.svg\n"
                                     "[spr_d]\nsize = 128 x 128\nframes = 2\nfile = d.svg\n");
        dir.write("sprites/a.svg", svg(1, "#2060c0"));
        dir.write("sprites/b.svg", svg(3, "#c02020", "0.5"));
        dir.write("sprites/c.svg", svg(1, "#20c020", "0.5"));
        dir.write("sprites/d.svg", svg(2, "#c0c020"));
        sprites.load_dir(dir.path / "sprites");
    }
    void TearDown() override { TTF_Quit(); }

    void draw_into_memory() {
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, 512, 704, 32, SDL_PIXELFORMAT_RGB888));
        ASSERT_TRUE(target) << SDL_GetError();
        sdl.reset(SDL_CreateSoftwareRenderer(target.get()));
        ASSERT_TRUE(sdl) << SDL_GetError();
    }
    const rt::Sprite& sprite(const char* name) const { return sprites.get(name); }

    // Pumps as the frames would until every sprite is held, for at most 5 s.
    void pump_until_all_held(rt::sdl::SpriteArt& art) {
        auto all_held = [&] {
            for (const rt::Sprite* s : sprites.all())
                if (!art.held(*s)) return false;
            return true;
        };
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!all_held() && std::chrono::steady_clock::now() < give_up) {
            art.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(all_held());
    }
};

TEST_F(ArtFixture, ARoomsPicturesAreMadeAtItsStartAndTheRestAheadOfNeed) {
    draw_into_memory();
    rt::sdl::TextCache text(sdl.get(), dir.path / "fonts.ini", "fnt_test");
    rt::sdl::SpriteArt art(sdl.get(), text, sprites);
    art.build(1);
    art.prepare({&sprite("spr_a")}, {&sprite("spr_b")});
    ASSERT_TRUE(art.held(sprite("spr_a")));
    EXPECT_TRUE(art.held(sprite("spr_a"))->texture);
    // Textures of pictures made ahead wait for the frames' pumps.
    EXPECT_FALSE(art.held(sprite("spr_b")));
    EXPECT_FALSE(art.held(sprite("spr_c")));
    // A picture drawn that no list named is made there and then.
    EXPECT_FALSE(art.held(sprite("spr_d")));
    const rt::sdl::Picture* d = art.find(sprite("spr_d"));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->texture);
    EXPECT_EQ(d->texture_w, 256);
    pump_until_all_held(art);
    for (const rt::Sprite* s : sprites.all())
        EXPECT_TRUE(art.held(*s)->texture) << s->name;
}

// A scale change while the worker is busy at the old one, caught at each
// point of its work in turn: nothing made at the old scale is kept.
TEST_F(ArtFixture, ANewScaleMakesEveryPictureAgainAtIt) {
    draw_into_memory();
    rt::sdl::TextCache text(sdl.get(), dir.path / "fonts.ini", "fnt_test");
    rt::sdl::SpriteArt art(sdl.get(), text, sprites);
    for (int round = 0; round < 20; ++round) {
        art.build(1);
        art.prepare({&sprite("spr_a")}, {&sprite("spr_b"), &sprite("spr_c")});
        std::this_thread::sleep_for(std::chrono::microseconds(25 * round));
        art.build(2);
        EXPECT_TRUE(art.held(sprite("spr_a"))) << "the room's own, made at once";
        pump_until_all_held(art);
        for (const rt::Sprite* s : sprites.all()) {
            const rt::sdl::Picture* p = art.held(*s);
            ASSERT_TRUE(p && p->texture) << s->name;
            const rt::window::PixelSize frame = rt::window::art_frame_size(*s, 2);
            EXPECT_EQ(p->texture_w, frame.w * s->frames) << s->name << ", round " << round;
            EXPECT_EQ(p->texture_h, frame.h) << s->name << ", round " << round;
        }
    }
}

// The software renderer blends from a texture in the window's own channel
// order quickly, and from any other pixel by pixel.
TEST_F(ArtFixture, PicturesAreMadeInTheWindowsChannelOrder) {
    // SDL offers its dummy display only to a run that names it.
    const char* was = SDL_getenv("SDL_VIDEODRIVER");
    const std::string driver = was ? was : "";
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    const int up = SDL_VideoInit("dummy");
    if (was)
        SDL_setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    ASSERT_EQ(up, 0) << SDL_GetError();
    {
        std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
            SDL_CreateWindow("art", 0, 0, 512, 704, SDL_WINDOW_HIDDEN), SDL_DestroyWindow);
        ASSERT_TRUE(window) << SDL_GetError();
        ASSERT_EQ(SDL_GetWindowPixelFormat(window.get()), SDL_PIXELFORMAT_RGB888);
        sdl.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        ASSERT_TRUE(sdl) << SDL_GetError();
        rt::sdl::TextCache text(sdl.get(), dir.path / "fonts.ini", "fnt_test");
        rt::sdl::SpriteArt art(sdl.get(), text, sprites);
        art.build(1);
        struct Case {
            const char* sprite;
            Uint32 format;
        } const cases[] = {{"spr_a", SDL_PIXELFORMAT_RGB888}, {"spr_b", SDL_PIXELFORMAT_ARGB8888}};
        for (const Case& c : cases) {
            const rt::sdl::Picture* p = art.find(sprite(c.sprite));
            ASSERT_TRUE(p && p->texture) << c.sprite;
            Uint32 format = 0;
            SDL_QueryTexture(p->texture, &format, nullptr, nullptr, nullptr);
            EXPECT_EQ(SDL_GetPixelFormatName(format), std::string(SDL_GetPixelFormatName(c.format)))
                << c.sprite;
        }
        sdl.reset();
    }
    SDL_VideoQuit();
}

// A text is made in each of its colours, so drawing it tints nothing.
TEST_F(ArtFixture, ColouredTextIsMadeInItsColour) {
    draw_into_memory();
    rt::sdl::TextCache text(sdl.get(), dir.path / "fonts.ini", "fnt_test");
    const rt::Color colours[] = {{250, 40, 40, 255}, {40, 40, 250, 255}};
    const rt::sdl::TextCache::Image* made[2] = {};
    for (int i = 0; i < 2; ++i) {
        const rt::Color c = colours[i];
        made[i] = text.get("fnt_test", "HH", 0, c);
        ASSERT_TRUE(made[i]);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetTextureColorMod(made[i]->texture, &r, &g, &b);
        EXPECT_EQ(r & g & b, 255) << "tinted when drawn";
        // Drawn alone on black, its fullest pixel is its colour.
        SDL_SetRenderDrawColor(sdl.get(), 0, 0, 0, 255);
        SDL_RenderClear(sdl.get());
        const SDL_Rect at{0, 0, made[i]->w, made[i]->h};
        SDL_RenderCopy(sdl.get(), made[i]->texture, nullptr, &at);
        Uint32 fullest = 0;
        auto sum = [](Uint32 px) { return (px >> 16 & 0xff) + (px >> 8 & 0xff) + (px & 0xff); };
        for (int y = 0; y < at.h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(target->pixels) + y * target->pitch);
            for (int x = 0; x < at.w; ++x)
                if (sum(row[x]) > sum(fullest)) fullest = row[x] & 0xffffff;
        }
        EXPECT_EQ(fullest, Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b) << "colour " << i;
    }
    EXPECT_NE(made[0], made[1]);
}

} // namespace
