/*
 * Runs a game in an SDL window. Building a Desktop brings up the libraries, window, renderer,
 * text, art, sound and save folder; platform then hands out pointers to these services, and run
 * alternates between draining events and stepping the HostLoop. Events pass through handle, which
 * converts window positions to room points and feeds the InputTracker that the loop reads. Impl
 * owns the services apart from the ads, so a Platform must not be used after its Desktop is gone.
 */
#include "runtime/platform/sdl/desktop.hpp"

#include "runtime/platform/posix/folder_storage.hpp"
#include "runtime/platform/sdl/audio.hpp"
#include "runtime/platform/sdl/renderer.hpp"
#include "runtime/platform/sdl/sprite_art.hpp"
#include "runtime/platform/sdl/text.hpp"
#include "runtime/platform/window/host_loop.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <iostream>
#include <stdexcept>

namespace rt::sdl {

using window::HostLoop;
using window::InputTracker;

namespace {

constexpr int kMinWindowDivisor = 4; // the window may shrink to a quarter of the room

struct KeyBinding {
    SDL_Keycode code;
    Key key;
};
// A key's place in this table also serves as its identity in set_key, so two keys may share one
// Key.
constexpr KeyBinding kKeys[] = {
    {SDLK_SPACE, Key::space},   {SDLK_LSHIFT, Key::shift}, {SDLK_RSHIFT, Key::shift},
    {SDLK_LALT, Key::alt},      {SDLK_RALT, Key::alt},     {SDLK_LCTRL, Key::control},
    {SDLK_RCTRL, Key::control}, {SDLK_LEFT, Key::left},    {SDLK_RIGHT, Key::right},
    {SDLK_UP, Key::up},         {SDLK_DOWN, Key::down},
};

// Reads SDL's last error, so call it straight after the call that failed.
[[noreturn]] void sdl_failed(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// SDL and its libraries, brought up and taken down in the reverse order.
struct SdlLibraries {
    SdlLibraries() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) sdl_failed("cannot open a window");
        // With no display SDL falls back to drawing nowhere; only a run that
        // asked for that (the tests) should get it.
        const std::string driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            // A constructor that throws gets no destructor call, so what was started so far is
            // shut down by hand.
            SDL_Quit();
            throw std::runtime_error("no display to open a window on");
        }
        if (TTF_Init() != 0) {
            SDL_Quit();
            sdl_failed("cannot start the text library");
        }
        IMG_Init(0); // SVG needs no optional loader
    }
    ~SdlLibraries() {
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
    }
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

using WindowPtr = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

WindowPtr open_window(const std::string& title, Size room) {
    SDL_Rect usable{0, 0, int(room.w), int(room.h)};
    SDL_GetDisplayUsableBounds(0, &usable); // keeps the room's size when it fails
    double scale = window_scale({double(usable.w), double(usable.h)}, room);
    // Created hidden, so that nothing shows until Impl has fitted the art and calls
    // SDL_ShowWindow.
    SDL_Window* w = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(room.w * scale),
        int(room.h * scale), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) sdl_failed("cannot open a window");
    // A room 1024 wide gives a minimum width of 256.
    SDL_SetWindowMinimumSize(w, int(room.w) / kMinWindowDivisor, int(room.h) / kMinWindowDivisor);
    return {w, SDL_DestroyWindow};
}

// Once shown, the window manager's frame is known; if the frame pushes the
// window past the usable area, take the next smaller scale.
void fit_frame(SDL_Window* w, Size room) {
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_Rect usable;
    // If the borders or the usable area are unknown, the window keeps the size it has.
    if (SDL_GetWindowBordersSize(w, &top, &left, &bottom, &right) != 0 ||
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(w), &usable) != 0)
        return;
    double scale = window_scale({double(usable.w), double(usable.h)}, room,
                                {double(left + right), double(top + bottom)});
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    // Only ever shrinks the window: with a room 800 wide and a window of 1600, a scale of 1.5
    // gives 1200 and resizes it, while 2 gives 1600 and changes nothing.
    if (int(room.w * scale) >= width) return;
    SDL_SetWindowSize(w, int(room.w * scale), int(room.h * scale));
    SDL_SetWindowPosition(w, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// Without a GPU, OpenGL would be drawn by the CPU (Mesa's llvmpipe) at
// several times the processor time and memory of SDL's own software renderer.
bool has_gpu() {
#ifdef __linux__
    std::error_code ec;
    // The error_code overloads keep a failed lookup from throwing during start-up.
    return std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidiactl", ec);
#else
    return true;
#endif
}

RendererPtr open_renderer(SDL_Window* w) {
    if (!has_gpu()) {
        // Hints at normal priority: the environment's SDL_RENDER_DRIVER still wins.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // The index -1 lets SDL pick the driver, which is where the hints above take effect.
    SDL_Renderer* r =
        SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE); // no GPU, or a dummy display
    if (!r) sdl_failed("cannot draw in the window");
    return {r, SDL_DestroyRenderer};
}

// The names are compared exactly as SDL spells them; one that is not listed becomes other.
OsType os_type() {
    const std::string name = SDL_GetPlatform();
    if (name == "Linux") return OsType::linux;
    if (name == "Windows") return OsType::windows;
    if (name == "Mac OS X") return OsType::macos;
    if (name == "Android") return OsType::android;
    if (name == "iOS") return OsType::ios;
    return OsType::other;
}

class SdlUrls : public UrlOpener {
  public:
    // The system's own handler for web addresses, never a shell.
    bool open_url(const std::string& url) override {
        // The check comes first, so an address it refuses never reaches the system.
        return is_web_url(url) && SDL_OpenURL(url.c_str()) == 0;
    }
};

// The user's data folder for the game, made if it was missing.
std::filesystem::path data_folder(const AppInfo& app) {
    char* pref = SDL_GetPrefPath(app.organisation.c_str(), app.application.c_str());
    if (!pref) {
        std::cerr << "save folder: " << SDL_GetError() << "; saving in the working folder\n";
        return std::filesystem::current_path();
    }
    std::filesystem::path dir(pref);
    // dir holds its own copy of the path, so the string SDL allocated can go.
    SDL_free(pref);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

double seconds_now() {
    // The counter has no fixed starting point, so only differences between two readings mean
    // something. Dividing as doubles keeps the fraction: 3000000 ticks at 2000000 a second are
    // 1.5.
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

} // namespace

// The order of the members matters: they are built from top to bottom and destroyed in reverse.
// sounds and room come first because later initializers read them, and libraries precedes the
// window, renderer and text, which need SDL running until they are gone.
struct Desktop::Impl {
    std::vector<SoundRecipe> sounds;
    Size room;
    SdlLibraries libraries;
    WindowPtr window;
    RendererPtr sdl_renderer;
    TextCache text;
    SpriteArt art;
    SdlRenderer renderer;
    SdlAudio audio;
    SdlUrls urls;
    FolderStorage files;

    InputTracker input;
    bool quit = false;

    Impl(const AssetFiles& assets, const SpriteBank& sprites, const AppInfo& app, int audio_chunk)
        : sounds(read_sounds(assets.sounds)), room{double(app.room_width), double(app.room_height)},
          window(open_window(app.title, room)), sdl_renderer(open_renderer(window.get())),
          text(sdl_renderer.get(), assets.fonts, app.default_font),
          art(sdl_renderer.get(), text, sprites), renderer(sdl_renderer.get(), art, text, room),
          audio(sounds, audio_chunk), files(data_folder(app)) {
        sounds.clear(); // made into chunks
        // Has to run before the first save: it takes a temporary file bearing this process's own
        // id for a leftover of an earlier process.
        files.remove_stale_temporaries();
        renderer.fit_art();
        SDL_ShowWindow(window.get());
        fit_frame(window.get(), room);
    }

    // Mouse events count in window units, not pixels, and the two differ on a high-DPI display, so
    // the size is asked of the window rather than the renderer.
    Point window_to_room(double x, double y) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window.get(), &w, &h);
        return room_point({x, y}, {double(w), double(h)}, room);
    }
    Point finger_to_room(const SDL_TouchFingerEvent& f) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window.get(), &w, &h);
        // SDL gives finger positions as fractions of the window: 0.25 across a window 800 wide is
        // 200.
        return room_point({f.x * w, f.y * h}, {double(w), double(h)}, room);
    }

    void set_key(SDL_Keycode code, bool down) {
        // Passing the row as well as the Key tells left shift (row 1) from right shift (row 2),
        // though both mean Key::shift.
        for (std::size_t i = 0; i < std::size(kKeys); ++i)
            if (kKeys[i].code == code) input.key(kKeys[i].key, int(i), down);
    }

    void handle(const SDL_Event& ev) {
        switch (ev.type) {
        case SDL_QUIT:
            // Only sets the flag; run leaves its loop after the events at hand are drained.
            quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come as finger events; SDL's mouse copies of them are skipped.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            if (ev.type == SDL_MOUSEBUTTONDOWN)
                input.mouse_down(window_to_room(ev.button.x, ev.button.y));
            else
                input.mouse_up(window_to_room(ev.button.x, ev.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which != SDL_TOUCH_MOUSEID)
                input.mouse_move(window_to_room(ev.motion.x, ev.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) break; // the mouse's copy
            // The device's id goes with the finger's, so equal finger ids on two touch devices
            // stay apart.
            const InputTracker::Finger f{ev.tfinger.touchId, ev.tfinger.fingerId};
            const Point at = finger_to_room(ev.tfinger);
            if (ev.type == SDL_FINGERDOWN)
                input.finger_down(f, at);
            else if (ev.type == SDL_FINGERMOTION)
                input.finger_move(f, at);
            else
                input.finger_up(f, at);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends further key-down events marked as repeats; only the first press and
            // the release are passed on.
            if (!ev.key.repeat) set_key(ev.key.keysym.sym, ev.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            // A release that happens while another window has the focus may not arrive here, so
            // whatever is held is let go now.
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.release_all();
            break;
        // These events say that render targets lost their contents or that textures have to be
        // made anew, so the start-up fitting is run again.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            renderer.fit_art();
            break;
        default:
            break;
        }
    }
};

Desktop::Desktop(const AssetFiles& assets, const SpriteBank& sprites, const AppInfo& app,
                 int audio_chunk)
    : impl_(std::make_unique<Impl>(assets, sprites, app, audio_chunk)) {}

// Defined here because destroying impl_ needs the complete Impl.
Desktop::~Desktop() = default;

Platform Desktop::platform(AdsService& ads) {
    return {&impl_->renderer, &impl_->audio, &impl_->urls, &ads, os_type(), &impl_->files};
}

void Desktop::run(Engine& engine, std::uint64_t max_frames, Pacing pacing) {
    Impl& d = *impl_;
    // The callback holds a reference to d, which is fine as the loop is local and ends before Impl
    // does.
    HostLoop loop(engine, d.input, {[&d](bool shown) { d.renderer.set_shown(shown); }, {}, {}},
                  max_frames);
    loop.start(seconds_now());
    while (!loop.finished() && !d.quit) {
        SDL_Event ev;
        // Empties the whole queue first, so the coming frame sees all input that has arrived.
        while (SDL_PollEvent(&ev))
            d.handle(ev);
        // Leaves before another frame is run once a quit event was handled.
        if (d.quit) break;
        // Refreshed on every pass because the point conversions scale by it.
        d.room = loop.room();
        // Unpaced runs one frame on each pass and never sleeps; otherwise the clock decides, and
        // the thread sleeps only when no frame was due.
        if (pacing == Pacing::unpaced) {
            loop.run(1);
        } else if (loop.run_due(seconds_now()) == 0) {
            // Rounded up to whole milliseconds: 0.3 ms becomes 1, where rounding down would give 0
            // and keep the loop spinning until the frame is due.
            SDL_Delay(Uint32(std::ceil(loop.seconds_to_next(seconds_now()) * 1000)));
        }
    }
    // The callback may have left the renderer marked as not shown, so the mark is set back however
    // the loop ended.
    d.renderer.set_shown(true);
}

} // namespace rt::sdl
