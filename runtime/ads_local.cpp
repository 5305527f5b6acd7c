#include "runtime/ads_local.hpp"

#include "runtime/engine.hpp"

#include <algorithm>

namespace rt {

namespace {
constexpr const char* kFont = "fnt_hud";
constexpr Color kBannerColor{
    40, 44, 52, 255}; // opaque: blending it over the moving sea costs a CPU renderer dearly
constexpr Color kShade{0, 0, 0, 200};
constexpr Color kCardColor{236, 236, 240, 255};
constexpr Color kInk{30, 30, 30, 255};
constexpr Color kBannerInk{230, 230, 230, 255};
constexpr Rect kScreen{0, 0, 512, 704};
constexpr Rect kCard{56, 152, 400, 400};

AsyncEvent loaded_event(const char* type) {
    AsyncEvent ev;
    ev.values["type"] = std::string(type);
    ev.values["loaded"] = 1.0;
    return ev;
}
} // namespace

LocalAds::Mode LocalAds::mode_named(const std::string& name) {
    return name == "off" ? Mode::off : Mode::local;
}

LocalAds::LocalAds(Mode mode, int load_frames)
    : mode_(mode), load_frames_(std::max(1, load_frames)) {}

void LocalAds::load_interstitial() {
    if (mode_ == Mode::off || interstitial_ != Load::none) return;
    interstitial_ = Load::loading;
    interstitial_countdown_ = load_frames_;
}

std::string LocalAds::interstitial_status() const {
    return interstitial_ == Load::ready ? "Ready" : "Not Ready";
}

void LocalAds::show_interstitial() {
    if (interstitial_ != Load::ready) return;
    interstitial_ = Load::none;
    showing_ = true;
    saw_up_ = pressed_ = false;
}

void LocalAds::add_banner(const std::string&, int) {
    if (mode_ == Mode::off) return;
    // The banner shown stays, at its place, until the new one has loaded.
    if (!banner_) banner_ = Banner{};
    banner_->countdown = load_frames_;
}

void LocalAds::move_banner(double x, double y) {
    if (!banner_) return;
    banner_->x = x;
    banner_->y = y;
}

void LocalAds::update(Engine& engine) {
    if (interstitial_ == Load::loading && --interstitial_countdown_ <= 0) {
        interstitial_ = Load::ready;
        engine.post_async(loaded_event(ads_event::kInterstitialLoaded));
    }
    if (banner_ && banner_->countdown > 0 && --banner_->countdown == 0) {
        banner_->shown = true;
        AsyncEvent ev = loaded_event(ads_event::kBannerLoaded);
        ev.values["width"] = kBannerWidth;
        ev.values["height"] = kBannerHeight;
        engine.post_async(std::move(ev));
    }
}

bool LocalAds::takes_pointer(bool down, double, double) {
    if (!showing_) return false;
    if (!down) {
        if (pressed_) showing_ = false;
        saw_up_ = true;
    } else if (saw_up_) {
        pressed_ = true;
    }
    return true;
}

void LocalAds::draw(Renderer& r) {
    if (banner_shown()) {
        r.fill_rect({banner_->x, banner_->y, kBannerWidth, kBannerHeight}, kBannerColor);
        r.draw_text(kFont, banner_->x + 12, banner_->y + 14, "Advertisement", kBannerInk);
    }
    if (showing_) {
        r.fill_rect(kScreen, kShade);
        r.fill_rect(kCard, kCardColor);
        r.draw_text(kFont, kCard.x + 24, kCard.y + 24, "Advertisement", kInk);
        r.draw_text(kFont, kCard.x + 24, kCard.y + kCard.h - 48, "Tap to close", kInk);
    }
}

} // namespace rt
