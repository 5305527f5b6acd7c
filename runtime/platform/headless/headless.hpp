#pragma once
// A platform with no window and no sound: it records what was drawn, played,
// opened and requested, so tests can assert on it.

#include "runtime/platform.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rt::headless {

struct DrawCall {
    enum Kind { sprite, label, rect } kind = sprite;
    std::string name; // sprite name, font, or "" for a rect
    int frame = 0;
    double x = 0, y = 0;
    double alpha = 1;
    std::string text; // a text's own, or the label a sprite's frame carries
    Align align = Align::left;
    Color color;         // a text's or a rect's
    double fill = -1;    // the part of a fill sprite drawn, else -1
    double w = 0, h = 0; // a rect's size
};

class RecordingRenderer : public Renderer {
  public:
    void begin_frame(int, int) override { calls.clear(); }
    void draw_sprite(const Sprite& s, int frame, double x, double y, double alpha,
                     double angle) override;
    void draw_text(const std::string& font, double x, double y, const std::string& text, Color,
                   Align align) override;
    void fill_rect(const Rect& r, Color) override;
    void prepare(const std::vector<const Sprite*>& now,
                 const std::vector<const Sprite*>& soon) override;
    std::vector<DrawCall> calls; // this frame's
    bool record = true;          // off for long simulations
    // The last room start's pictures, and those drawn since that it did not name.
    std::vector<std::string> now, soon;
    std::vector<std::string> unprepared;
};

class RecordingAudio : public Audio {
  public:
    struct Call {
        enum Op { play, loop, stop } op;
        std::string name;
        std::uint64_t frame;
    };
    void play(const std::string& s) override { calls.push_back({Call::play, s, frame}); }
    void loop(const std::string& s) override { calls.push_back({Call::loop, s, frame}); }
    void stop(const std::string& s) override { calls.push_back({Call::stop, s, frame}); }
    int count(Call::Op op, const std::string& name) const;
    std::vector<Call> calls;
    std::uint64_t frame = 0; // set by the harness for the record
};

class RecordingUrls : public UrlOpener {
  public:
    bool open_url(const std::string& url) override {
        requested.push_back(url);
        if (!is_web_url(url)) return false;
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> requested, opened;
};

// An ads service driven by the test: it records every call; loads complete
// only when the test says so.
class ScriptedAds : public AdsService {
  public:
    void init(const std::string& id) override { log.push_back("init " + id); }
    void load_interstitial() override {
        log.push_back("load_interstitial");
        ++loads;
    }
    std::string interstitial_status() const override { return status; }
    void show_interstitial() override {
        log.push_back("show_interstitial");
        ++shows;
        status = "Not Ready";
    }
    void add_banner(const std::string& id, int size_type) override {
        log.push_back("add_banner " + id + " " + std::to_string(size_type));
        ++banners;
    }
    void move_banner(double x, double y) override {
        log.push_back("move_banner " + std::to_string(int(x)) + " " + std::to_string(int(y)));
    }
    std::vector<std::string> log;
    std::string status = "Not Ready";
    int loads = 0, shows = 0, banners = 0;
};

// The player's files, kept in memory for as long as the storage lives.
class MemoryStorage : public Storage {
  public:
    ReadResult read(const std::string& name) override {
        if (auto bad = unreadable.find(name); bad != unreadable.end()) return {{}, bad->second};
        auto it = files.find(name);
        return it == files.end() ? ReadResult{} : ReadResult{it->second, {}};
    }
    // A file that cannot be read is set aside, as a folder's would be.
    std::string write_atomically(const std::string& name, const std::string& contents) override {
        if (unreadable.erase(name)) set_aside.push_back(name);
        files[name] = contents;
        return {};
    }
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> unreadable; // name -> why it cannot be read
    std::vector<std::string> set_aside;            // unreadable files written over
};

// The services together, for an Engine.
struct HeadlessPlatform {
    RecordingRenderer renderer;
    RecordingAudio audio;
    RecordingUrls urls;
    ScriptedAds scripted_ads;
    AdsService* ads = &scripted_ads; // a test may put another service here
    OsType os = OsType::linux;
    MemoryStorage memory;
    Storage* storage = &memory; // a test may give a folder instead
    Platform platform() { return Platform{&renderer, &audio, &urls, ads, os, storage}; }
};

} // namespace rt::headless
