#pragma once
// What the engine needs of the machine it runs on. The desktop build puts SDL2
// behind these, the browser build the page (canvas, WebAudio, localStorage);
// the headless one records every call for the tests.

#include "runtime/file_read.hpp"
#include "runtime/types.hpp"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {

class Engine;
struct Sprite;

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void begin_frame(int width, int height) {}
    virtual void clear(Color c) {}
    // Draws frame `frame` (already in range) with its origin at (x, y).
    virtual void draw_sprite(const Sprite& sprite, int frame, double x, double y,
                             double alpha = 1.0, double angle = 0.0) = 0;
    // Text whose top edge is at y and whose left edge, centre or right edge
    // (by `align`) is at x.
    virtual void draw_text(const std::string& font, double x, double y, const std::string& text,
                           Color color = {}, Align align = Align::left) = 0;
    virtual void fill_rect(const Rect& r, Color color) = 0;
    virtual void end_frame() {}
    // At each room's start, before its first frame: the pictures the room
    // draws, and those of the rooms it can lead to that it does not draw. A
    // renderer may make the first now, the second ahead of need, and let go
    // of any other; a picture drawn that it does not hold it makes at once.
    virtual void prepare(const std::vector<const Sprite*>& now,
                         const std::vector<const Sprite*>& soon) {}
};

class Audio {
  public:
    virtual ~Audio() = default;
    virtual void play(const std::string& sound) = 0; // once; plays may overlap
    virtual void loop(const std::string& sound) = 0;
    virtual void stop(const std::string& sound) = 0;
};

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // Only http and https addresses are opened; returns false for any other.
    virtual bool open_url(const std::string& url) = 0;
};

// The files the game keeps for the player (the save file), by name; where
// they live is the platform's business (a folder, the browser's storage).
class Storage {
  public:
    virtual ~Storage() = default;
    // The file's whole contents; nothing when it does not exist; or, when it
    // exists and cannot be read, why.
    virtual ReadResult read(const std::string& name) = 0;
    // Replaces the file so that a reader finds the old contents or the new
    // ones, whole, never a part. Returns an empty text on success, otherwise
    // what went wrong; on failure the old contents stay. A file that is there
    // but cannot be read is never replaced: it is kept under another name or
    // the write fails.
    virtual std::string write_atomically(const std::string& name, const std::string& contents) = 0;
};

enum class OsType { linux, windows, macos, android, ios, other };

// A value carried by an asynchronous service event.
using AsyncValue = std::variant<std::monostate, double, std::string>;
struct AsyncEvent {
    std::map<std::string, AsyncValue> values;
    const AsyncValue& get(const std::string& key) const;
};

// The interstitial status once one has loaded and not been shown yet.
inline constexpr const char* kInterstitialReady = "Ready";

// The mobile ads service, as the game calls it.
class AdsService {
  public:
    virtual ~AdsService() = default;
    virtual void init(const std::string& ad_unit_id) = 0;
    virtual void load_interstitial() = 0;
    // kInterstitialReady, or another status while none is ready.
    virtual std::string interstitial_status() const = 0;
    virtual void show_interstitial() = 0;
    virtual void add_banner(const std::string& ad_unit_id, int size_type) = 0;
    virtual void move_banner(double x, double y) = 0;

    // Engine hooks, once a frame: deliver due load events, take a tap meant for
    // an ad shown over the game, draw what is shown.
    virtual void update(Engine& engine) {}
    virtual bool takes_pointer(bool down, double x, double y) { return false; }
    virtual void draw(Renderer& renderer) {}
};

// Event type names the ads service reports under "type".
namespace ads_event {
inline constexpr const char* kBannerLoaded = "banner_load";
inline constexpr const char* kInterstitialLoaded = "interstitial_load";
} // namespace ads_event

struct Platform {
    Renderer* renderer = nullptr;
    Audio* audio = nullptr;
    UrlOpener* urls = nullptr;
    AdsService* ads = nullptr;
    OsType os = OsType::other;
    Storage* storage = nullptr;
};

// True for an http:// or https:// address with something after the scheme.
bool is_web_url(const std::string& url);

} // namespace rt
