#include "runtime/platform/web/web_app.hpp"

#include "runtime/platform/web/skies_web.hpp"
#include "runtime/platform/window/frame_pacer.hpp"
#include "runtime/platform/window/input_latch.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <cstring>
#include <optional>

namespace rt::web {

namespace {

constexpr const char* kCanvas = "#game";
constexpr const char* kDefaultFont = "fnt_hud";
constexpr int kMaxBatch = 3;             // frames run back to back after a stall
constexpr double kSoundBudgetMs = 6;     // sound making per animation frame
constexpr std::size_t kTimesKept = 4096; // frame times kept for the benchmark

struct KeyBinding {
    const char* name; // KeyboardEvent.key
    Key key;
};
constexpr KeyBinding kKeys[] = {
    {" ", Key::space},         {"Shift", Key::shift},    {"Alt", Key::alt},
    {"Control", Key::control}, {"ArrowLeft", Key::left}, {"ArrowRight", Key::right},
    {"ArrowUp", Key::up},      {"ArrowDown", Key::down},
};

// The page's side is set up before anything hands it sprites or sounds.
struct PageStart {
    PageStart() { page_init(); }
};

} // namespace

struct WebApp::Impl {
    PageStart page;
    WebRenderer renderer;
    WebAudio audio;
    WebUrls urls;
    OsType os = browser_os();

    Engine* engine = nullptr;
    window::FramePacer pacer{30, kMaxBatch};
    bool pacing = false; // the pacer has started (the pictures are ready)
    bool drawn = false;  // a frame has been drawn
    bool hidden = false;

    window::PointerLatch pointer;
    std::optional<long> finger; // the touch that steers
    bool mouse_down = false;
    std::array<window::Latch, kKeyCount> keys;

    std::vector<float> times;
    std::size_t next_time = 0;
    std::function<void(Engine&)>* before_frame = nullptr;

    Impl(const std::filesystem::path& assets, const SpriteBank& sprites)
        : renderer(sprites, assets / "fonts.ini", kDefaultFont),
          audio(read_sounds(assets / "sounds")) {}

    void release_all() {
        pointer.release(pointer.at());
        finger.reset();
        mouse_down = false;
        for (window::Latch& k : keys)
            k.set(false);
    }

    void feed(Input& input) {
        window::PointerLatch::Sample s = pointer.take();
        input.set_pointer(s.down, s.at.x, s.at.y);
        for (std::size_t k = 0; k < keys.size(); ++k)
            input.set_key(static_cast<Key>(k), keys[k].take());
    }

    void record(double ms) {
        if (times.size() < kTimesKept)
            times.push_back(float(ms));
        else
            times[next_time] = float(ms);
        next_time = (next_time + 1) % kTimesKept;
    }

    bool tick(double now_ms) {
        Engine& e = *engine;
        if (!e.running()) {
            page_finish();
            return false;
        }
        if (!renderer.fit()) return true; // pictures still being made
        if (!pacing) {
            pacer.start(now_ms / 1000);
            pacing = true;
        }
        int due = pacer.due(now_ms / 1000);
        for (int i = 0; i < due && e.running(); ++i) {
            feed(e.input());
            if (before_frame && *before_frame) (*before_frame)(e);
            renderer.set_shown(i == due - 1);
            double start = emscripten_get_now();
            e.frame();
            record(emscripten_get_now() - start);
            drawn = true;
        }
        if (drawn) audio.make_some(kSoundBudgetMs);
        return true;
    }

    // ---- events ------------------------------------------------------------
    static EM_BOOL on_frame(double now, void* self) { return static_cast<Impl*>(self)->tick(now); }

    static EM_BOOL on_touch(int type, const EmscriptenTouchEvent* ev, void* self) {
        Impl& d = *static_cast<Impl*>(self);
        for (int i = 0; i < ev->numTouches; ++i) {
            const EmscriptenTouchPoint& t = ev->touches[i];
            if (!t.isChanged) continue;
            Point at = d.renderer.room_point(t.clientX, t.clientY);
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
                if (d.finger) continue;
                d.finger = t.identifier;
                d.pointer.press(at);
            } else if (d.finger == t.identifier) {
                if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                    d.pointer.move(at);
                } else {
                    d.pointer.release(at);
                    d.finger.reset();
                }
            }
        }
        return EM_TRUE; // no scrolling, zooming or copied mouse events
    }

    static EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* ev, void* self) {
        Impl& d = *static_cast<Impl*>(self);
        Point at = d.renderer.room_point(ev->clientX, ev->clientY);
        if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
            if (d.mouse_down) d.pointer.move(at);
            return EM_FALSE;
        }
        if (ev->button != 0) return EM_FALSE;
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && !d.finger) {
            d.mouse_down = true;
            d.pointer.press(at);
        } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && d.mouse_down) {
            d.mouse_down = false;
            d.pointer.release(at);
        }
        return EM_TRUE;
    }

    static EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* ev, void* self) {
        Impl& d = *static_cast<Impl*>(self);
        for (const KeyBinding& b : kKeys) {
            if (std::strcmp(ev->key, b.name) != 0) continue;
            if (!ev->repeat)
                d.keys[static_cast<std::size_t>(b.key)].set(type == EMSCRIPTEN_EVENT_KEYDOWN);
            return EM_TRUE; // the page neither scrolls nor opens its menu
        }
        return EM_FALSE;
    }

    static EM_BOOL on_blur(int, const EmscriptenFocusEvent*, void* self) {
        static_cast<Impl*>(self)->release_all();
        return EM_FALSE;
    }

    // A hidden page runs no frames (the browser stops animation frames); on
    // its return the game goes on from where it was, without catching up.
    static EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent* ev, void* self) {
        Impl& d = *static_cast<Impl*>(self);
        d.hidden = ev->hidden;
        d.release_all();
        if (!d.hidden && d.pacing) d.pacer.start(emscripten_get_now() / 1000);
        return EM_FALSE;
    }

    void listen() {
        const char* win = EMSCRIPTEN_EVENT_TARGET_WINDOW;
        emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, on_touch);
        emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, on_touch);
        emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, on_touch);
        emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, on_touch);
        emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, on_mouse);
        emscripten_set_mouseup_callback(win, this, EM_FALSE, on_mouse);
        emscripten_set_mousemove_callback(win, this, EM_FALSE, on_mouse);
        emscripten_set_keydown_callback(win, this, EM_FALSE, on_key);
        emscripten_set_keyup_callback(win, this, EM_FALSE, on_key);
        emscripten_set_blur_callback(win, this, EM_FALSE, on_blur);
        emscripten_set_visibilitychange_callback(this, EM_FALSE, on_visibility);
    }
};

WebApp::WebApp(const std::filesystem::path& assets, const SpriteBank& sprites)
    : impl_(std::make_unique<Impl>(assets, sprites)) {}

WebApp::~WebApp() = default;

Platform WebApp::platform(AdsService& ads) {
    return {&impl_->renderer, &impl_->audio, &impl_->urls, &ads, impl_->os, &storage_};
}

void WebApp::run(Engine& engine) {
    impl_->engine = &engine;
    impl_->before_frame = &before_frame;
    impl_->listen();
    emscripten_request_animation_frame_loop(Impl::on_frame, impl_.get());
}

std::vector<float> WebApp::frame_times() const {
    const Impl& d = *impl_;
    if (d.times.size() < kTimesKept) return d.times;
    std::vector<float> out(d.times.begin() + long(d.next_time), d.times.end());
    out.insert(out.end(), d.times.begin(), d.times.begin() + long(d.next_time));
    return out;
}

} // namespace rt::web
