/*
 * Runs the engine inside a browser page. run() builds the host loop, registers the event callbacks
 * and asks for animation frames; from then on the browser calls in, and nothing here blocks.
 * Touch, mouse and key callbacks feed one InputTracker, which the host loop was given at its
 * start. At each animation frame tick() fits the canvas, holds the game while pictures are being
 * made, runs the frames that are due and then gives the sound some time.
 */
#include "runtime/platform/web/web_app.hpp"

#include "runtime/platform/web/skies_web.hpp"
#include "runtime/platform/window/host_loop.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>
#include <optional>

namespace rt::web {

namespace {

// Touches and clicks on the bars too land on the room's nearest edge.
constexpr const char* kScreen = "#screen";
constexpr double kSoundBudgetMs = 6;     // sound making per animation frame
constexpr std::size_t kTimesKept = 4096; // frame times kept for the benchmark

struct KeyBinding {
    const char* name; // KeyboardEvent.key
    Key key;
};
// KeyboardEvent.key is the same for the left and the right Shift, Alt or Control, so both sides
// share one row.
constexpr KeyBinding kKeys[] = {
    {" ", Key::space},         {"Shift", Key::shift},    {"Alt", Key::alt},
    {"Control", Key::control}, {"ArrowLeft", Key::left}, {"ArrowRight", Key::right},
    {"ArrowUp", Key::up},      {"ArrowDown", Key::down},
};

// The page's script, set up before anything hands it sprites or sounds.
struct PageScript {
    PageScript() { page_init(); }
};

} // namespace

// Members are built in the order declared: `page` has to stay ahead of the renderer and the audio,
// whose constructors already call the page's functions.
struct WebApp::Impl {
    PageScript page;
    WebRenderer renderer;
    WebAudio audio;
    WebUrls urls;
    OsType os = browser_os();

    window::InputTracker input;
    std::optional<window::HostLoop> loop; // once running
    bool hidden = false;
    bool waited = false; // for the room's pictures: the wait is not made up

    std::vector<float> times;
    std::size_t next_time = 0;
    double frame_start = 0;
    std::function<void(Engine&)>* before_frame = nullptr;

    Impl(const AssetFiles& assets, const SpriteBank& sprites, const AppInfo& app)
        : renderer(sprites, assets.fonts, app.default_font,
                   {double(app.room_width), double(app.room_height)}),
          audio(read_sounds(assets.sounds)) {}

    // A ring: after 4096 entries next_time is back at 0, and the next time overwrites slot 0, the
    // oldest.
    void record(double ms) {
        if (times.size() < kTimesKept)
            times.push_back(float(ms));
        else
            times[next_time] = float(ms);
        next_time = (next_time + 1) % kTimesKept;
    }

    void start(Engine& e) {
        // The clock is read after the test's before_frame has run, so the time that takes is not
        // counted in the frame's.
        window::FrameHooks hooks{[this](bool shown) { renderer.set_shown(shown); },
                                 [this](Engine& en) {
                                     if (before_frame && *before_frame) (*before_frame)(en);
                                     frame_start = emscripten_get_now();
                                 },
                                 [this](Engine&) { record(emscripten_get_now() - frame_start); }};
        loop.emplace(e, input, std::move(hooks));
    }

    // Returning true asks for another animation frame; false ends the browser's loop for good, so
    // it is returned only once the game has finished.
    bool tick(double now_ms) {
        if (loop->finished()) {
            page_finish();
            return false;
        }
        if (!renderer.fit()) { // the room's pictures are still being made
            waited = true;
            return true;
        }
        // Starting the loop again at the present time leaves the wait out of its reckoning;
        // otherwise the time spent on pictures would count as frames owed. The browser gives
        // milliseconds, the loop takes seconds.
        if (!loop->started() || waited) loop->start(now_ms / 1000);
        waited = false;
        loop->run_due(now_ms / 1000);
        // Not in the first frame's task, which shows the game.
        if (loop->frames_run() > 1) audio.tick(kSoundBudgetMs);
        return true;
    }

    // ---- events ------------------------------------------------------------
    static EM_BOOL on_frame(double now, void* self) { return static_cast<Impl*>(self)->tick(now); }

    static EM_BOOL on_touch(int type, const EmscriptenTouchEvent* ev, void* self) {
        Impl& d = *static_cast<Impl*>(self);
        for (int i = 0; i < ev->numTouches; ++i) {
            const EmscriptenTouchPoint& t = ev->touches[i];
            // A touch event lists the fingers resting on the screen too; only those that changed
            // belong to this event's type.
            if (!t.isChanged) continue;
            const Point at = d.renderer.room_point(t.clientX, t.clientY);
            const window::InputTracker::Finger f{0, t.identifier};
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
                d.input.finger_down(f, at);
            else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
                d.input.finger_move(f, at);
            else // ended or cancelled
                d.input.finger_up(f, at);
        }
        return EM_TRUE; // no scrolling, zooming or copied mouse events
    }

    static EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* ev, void* self) {
        Impl& d = *static_cast<Impl*>(self);
        Point at = d.renderer.room_point(ev->clientX, ev->clientY);
        // Moves are passed on whatever button is held, and left to the page as well; presses and
        // releases count for the main button (0) alone.
        if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
            d.input.mouse_move(at);
            return EM_FALSE;
        }
        if (ev->button != 0) return EM_FALSE;
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
            d.input.mouse_down(at);
        else if (type == EMSCRIPTEN_EVENT_MOUSEUP)
            d.input.mouse_up(at);
        return EM_TRUE;
    }

    static EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* ev, void* self) {
        Impl& d = *static_cast<Impl*>(self);
        for (std::size_t i = 0; i < std::size(kKeys); ++i) {
            if (std::strcmp(ev->key, kKeys[i].name) != 0) continue;
            // Auto-repeat is not passed on, since the key is already down, but it is still
            // consumed, or a held arrow would scroll the page.
            if (!ev->repeat) d.input.key(kKeys[i].key, int(i), type == EMSCRIPTEN_EVENT_KEYDOWN);
            return EM_TRUE; // the page neither scrolls nor opens its menu
        }
        return EM_FALSE;
    }

    // Once the focus is elsewhere the key's or button's release may never arrive here, which would
    // leave it held down.
    static EM_BOOL on_blur(int, const EmscriptenFocusEvent*, void* self) {
        static_cast<Impl*>(self)->input.release_all();
        return EM_FALSE;
    }

    // A hidden page runs no frames (the browser stops animation frames); on
    // its return the game goes on from where it was, without catching up.
    static EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent* ev, void* self) {
        Impl& d = *static_cast<Impl*>(self);
        d.hidden = ev->hidden;
        d.input.release_all();
        // Before the first frame there is nothing to resume: tick() starts the loop itself.
        if (!d.hidden && d.loop && d.loop->started()) d.loop->start(emscripten_get_now() / 1000);
        return EM_FALSE;
    }

    // A touch keeps reporting to the element it began on, so the screen is enough for all four
    // touch events. A mouse reports to whatever lies under it, so its moves and releases are taken
    // from the window, or a drag let go outside the screen would never end. The callbacks keep
    // `this`, so the Impl must stay alive while events can come.
    void listen() {
        const char* win = EMSCRIPTEN_EVENT_TARGET_WINDOW;
        emscripten_set_touchstart_callback(kScreen, this, EM_FALSE, on_touch);
        emscripten_set_touchmove_callback(kScreen, this, EM_FALSE, on_touch);
        emscripten_set_touchend_callback(kScreen, this, EM_FALSE, on_touch);
        emscripten_set_touchcancel_callback(kScreen, this, EM_FALSE, on_touch);
        emscripten_set_mousedown_callback(kScreen, this, EM_FALSE, on_mouse);
        emscripten_set_mouseup_callback(win, this, EM_FALSE, on_mouse);
        emscripten_set_mousemove_callback(win, this, EM_FALSE, on_mouse);
        emscripten_set_keydown_callback(win, this, EM_FALSE, on_key);
        emscripten_set_keyup_callback(win, this, EM_FALSE, on_key);
        emscripten_set_blur_callback(win, this, EM_FALSE, on_blur);
        emscripten_set_visibilitychange_callback(this, EM_FALSE, on_visibility);
    }
};

WebApp::WebApp(const AssetFiles& assets, const SpriteBank& sprites, const AppInfo& app)
    : impl_(std::make_unique<Impl>(assets, sprites, app)) {}

// Defined here, where Impl is complete; the header only declares it, and unique_ptr needs the
// whole type to delete it.
WebApp::~WebApp() = default;

// The Platform holds pointers into this object, so the WebApp has to outlive whoever uses it;
// `ads` stays the caller's.
Platform WebApp::platform(AdsService& ads) {
    return {&impl_->renderer, &impl_->audio, &impl_->urls, &ads, impl_->os, &storage_};
}

void WebApp::run(Engine& engine) {
    // A pointer to the public member, not a copy: a function set after run() is still picked up.
    impl_->before_frame = &before_frame;
    // The loop must exist before the first animation frame, because tick() uses it unchecked.
    impl_->start(engine);
    impl_->listen();
    emscripten_request_animation_frame_loop(Impl::on_frame, impl_.get());
}

std::vector<float> WebApp::frame_times() const {
    const Impl& d = *impl_;
    // Until the ring is full the times already lie oldest first. After that the oldest is at
    // next_time: with next_time 1, slots 1 to 4095 come first, then slot 0.
    if (d.times.size() < kTimesKept) return d.times;
    std::vector<float> out(d.times.begin() + long(d.next_time), d.times.end());
    out.insert(out.end(), d.times.begin(), d.times.begin() + long(d.next_time));
    return out;
}

} // namespace rt::web
