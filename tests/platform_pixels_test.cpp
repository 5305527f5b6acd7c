// The desktop's renderer, drawn onto a surface in memory: a scrolling tiled
// backdrop covers the whole room at every output scale, with no line of the
// room's clear colour showing between two tiles.
#include "platform_test_files.hpp"
#include "runtime/engine.hpp"
#include "runtime/platform/headless/headless.hpp"
#include "runtime/platform/sdl/renderer.hpp"
#include "runtime/platform/sdl/sprite_art.hpp"
#include "runtime/platform/sdl/text.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr Uint32 kTile = 0x2060c0; // the tile's plain colour, as 0xRRGGBB

// Whether a pixel is the tile's colour, give or take the rasterizer's rounding.
bool tile_coloured(Uint32 px) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((px >> shift) & 0xff) - int((kTile >> shift) & 0xff)) > 4) return false;
    return true;
}

// The first pixel of the room's picture that is not the tile's, or "".
std::string first_stray(const SDL_Surface& target, const rt::window::Letterbox& box) {
    const int left = int(box.x), top = int(box.y);
    const int right = left + int(std::lround(512 * box.scale));
    const int bottom = top + int(std::lround(704 * box.scale));
    const auto* pixels = static_cast<const Uint8*>(target.pixels);
    for (int y = top; y < bottom; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(pixels + y * target.pitch);
        for (int x = left; x < right; ++x)
            if ((row[x] & 0xffffff) != kTile && !tile_coloured(row[x] & 0xffffff)) {
                std::ostringstream at;
                at << "(" << x << ", " << y << ") is " << std::hex << (row[x] & 0xffffff);
                return at.str();
            }
    }
    return "";
}

struct TextLibrary {
    TextLibrary() { EXPECT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    ~TextLibrary() { TTF_Quit(); }
};

TEST(PlatformPixels, DesktopRendererShowsNoSeamInTheScrollingSea) {
    TextLibrary ttf;
    test::ScratchDir dir("pixels");
    dir.write("fonts.ini",
              "[fnt_test]\nfile = /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf\n"
              "size = 12\n");
    // Narrow tiles, so that the room is tiled across as well as down.
    dir.write("sprites/tile.ini", "[spr_tile]\nsize = 64 x 256\norigin = 0, 0\nfile = tile.svg\n");
    dir.write("sprites/tile.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 256\">"
              "<rect width=\"64\" height=\"256\" fill=\"#2060c0\"/></svg>");
    rt::SpriteBank sprites;
    sprites.load_dir(dir.path / "sprites");

    struct Output {
        const char* what;
        int w, h;
    } const outputs[] = {
        {"desktop, 1.5x", 768, 1056},
        {"phone, portrait", 1170, 2532},
        {"phone, landscape: fit by the height", 2532, 1170},
    };
    for (const Output& out : outputs) {
        using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
        using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
        SurfacePtr target(
            SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, 32, SDL_PIXELFORMAT_RGB888),
            SDL_FreeSurface);
        ASSERT_TRUE(target) << SDL_GetError();
        RendererPtr sdl(SDL_CreateSoftwareRenderer(target.get()), SDL_DestroyRenderer);
        ASSERT_TRUE(sdl) << SDL_GetError();
        rt::sdl::TextCache text(sdl.get(), dir.path / "fonts.ini", "fnt_test");
        rt::sdl::SpriteArt art(sdl.get(), text, sprites);
        rt::sdl::SdlRenderer renderer(sdl.get(), art, text, {512, 704});
        renderer.fit_art();

        rt::headless::HeadlessPlatform headless;
        rt::Platform platform = headless.platform();
        platform.renderer = &renderer;
        rt::Engine engine(platform, sprites);
        rt::RoomDef room;
        room.name = "rm_sea";
        room.width = 512;
        room.height = 704;
        room.speed = 30;
        room.background = {0, 0, 0, 255};
        room.background_sprite = "spr_tile";
        // A step of a whole and a quarter pixels: whole offsets (odd and even)
        // and fractional ones between, and past the tile's height, where the
        // offset wraps.
        room.background_vspeed = 9.25;
        engine.add_room(room);
        engine.start();

        rt::window::Letterbox box =
            rt::window::fit_letterbox({double(out.w), double(out.h)}, {512, 704});
        box.x = std::floor(box.x); // as the renderer places the picture
        box.y = std::floor(box.y);
        for (int frame = 1; frame <= 32; ++frame) {
            engine.frame();
            const std::string stray = first_stray(*target, box);
            EXPECT_EQ(stray, "") << out.what << ", scroll offset " << std::fmod(frame * 9.25, 256);
            if (!stray.empty()) break; // one report for each output
        }
    }
}

} // namespace
