/*
 * Plays the part of an ad service with frame countdowns. A load request starts a countdown, update
 * runs it down and posts the loaded event, and draw shows the result. A banner appears by itself
 * once loaded, while an interstitial waits for show_interstitial and then takes the pointer until
 * a tap closes it. The engine calls update before takes_pointer and draw, which gives drawing its
 * sprites and screen size.
 */
#include "runtime/ads_local.hpp"

#include "runtime/engine.hpp"
#include "runtime/sprite.hpp"

#include <algorithm>

namespace rt {

namespace {
// The stand-ins' look: a dark navy strip for the banner, a
// card picture for the interstitial with the title's picture on it. The
// strip is opaque: blending it over the moving sea costs a CPU renderer dearly.
struct AdLook {
    Color banner, shade, card;
    double card_w, card_h; // centred on the screen
    double picture_top, name_top, line_top, tag_left, close_top;
};
constexpr AdLook kLook{
    {16, 26, 46, 255}, {0, 0, 0, 200}, {24, 36, 60, 255}, 400, 400, 96, 192, 226, 12, 344};

// The shared part of both loaded events; the banner's adds its size.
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

// At least one frame, because a banner countdown of 0 means that nothing is pending and would
// never load.
LocalAds::LocalAds(const AppInfo& app, Mode mode, int load_frames)
    : font_(app.ad_font), small_font_(app.ad_small_font), mode_(mode),
      load_frames_(std::max(1, load_frames)) {}

void LocalAds::load_interstitial() {
    // A request while one is loading or ready changes nothing, so repeated calls cannot restart
    // the countdown.
    if (mode_ == Mode::off || interstitial_ != Load::none) return;
    interstitial_ = Load::loading;
    interstitial_countdown_ = load_frames_;
}

std::string LocalAds::interstitial_status() const {
    return interstitial_ == Load::ready ? kInterstitialReady : "Not Ready";
}

void LocalAds::show_interstitial() {
    if (interstitial_ != Load::ready) return;
    // Showing uses up the load: the next card needs a new load_interstitial first.
    interstitial_ = Load::none;
    showing_ = true;
    // From -1 the first card takes title 0; with three titles the order is 0, 1, 2, 0.
    if (!house_.titles.empty()) card_title_ = (card_title_ + 1) % int(house_.titles.size());
    saw_up_ = pressed_ = false;
}

void LocalAds::add_banner(const std::string&, int) {
    if (mode_ == Mode::off) return;
    // The banner shown stays, at its place, until the new one has loaded.
    if (!banner_) banner_ = Banner{};
    banner_->countdown = load_frames_;
}

void LocalAds::move_banner(double x, double y) {
    // A place given before the first add_banner is lost, as there is no banner yet to hold it.
    if (!banner_) return;
    banner_->x = x;
    banner_->y = y;
}

void LocalAds::update(Engine& engine) {
    if (interstitial_ == Load::loading && --interstitial_countdown_ <= 0) {
        interstitial_ = Load::ready;
        engine.post_async(loaded_event(ads_event::kInterstitialLoaded));
    }
    sprites_ = &engine.sprites();
    screen_ = {0, 0, double(engine.room_width()), double(engine.room_height())};
    // The test for above 0 comes first so that a loaded banner, resting at 0, is not counted below
    // it and loaded again.
    if (banner_ && banner_->countdown > 0 && --banner_->countdown == 0) {
        banner_->shown = true;
        if (!house_.titles.empty()) banner_title_ = (banner_title_ + 1) % int(house_.titles.size());
        AsyncEvent ev = loaded_event(ads_event::kBannerLoaded);
        ev.values["width"] = screen_.w;
        ev.values["height"] = kBannerHeight;
        engine.post_async(std::move(ev));
    }
}

// While the card is shown the pointer is kept from the game, the closing release included. If the
// card opens under a held finger, that finger's release only sets saw_up_; the next press sets
// pressed_ and its release closes the card.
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

// Null until the first update has supplied the sprites, or for an empty name; draw_card then falls
// back to a box or leaves the picture out.
const Sprite* LocalAds::sprite(const std::string& name) const {
    return sprites_ && !name.empty() ? sprites_->find(name) : nullptr;
}

void LocalAds::draw_banner(Renderer& r) const {
    const AdLook& k = kLook;
    const HouseAds::Inks& ink = house_.inks;
    const double x = banner_->x, y = banner_->y, width = screen_.w;
    r.fill_rect({x, y, width, kBannerHeight}, k.banner);
    r.draw_text(small_font_, x + k.tag_left, y + 16, "AD", ink.headline);
    // No title had been given by the time this banner loaded.
    if (banner_title_ < 0) {
        r.draw_text(font_, x + width / 2, y + 12, "Advertisement", ink.plain, Align::centre);
        return;
    }
    const HouseAds::Title& t = house_.titles[std::size_t(banner_title_)];
    r.draw_text(font_, x + 48, y + 4, t.name, ink.plain);
    r.draw_text(small_font_, x + 48, y + 27, t.line, ink.small_print);
    r.draw_text(small_font_, x + width - k.tag_left, y + 16, "GET IT FREE", ink.headline,
                Align::right);
}

void LocalAds::draw_card(Renderer& r) const {
    const AdLook& k = kLook;
    const HouseAds::Inks& ink = house_.inks;
    const Rect c{(screen_.w - k.card_w) / 2, (screen_.h - k.card_h) / 2, k.card_w, k.card_h};
    r.fill_rect(screen_, k.shade);
    if (const Sprite* card = sprite(house_.card))
        r.draw_sprite(*card, 0, c.x, c.y);
    else
        r.fill_rect(c, k.card);
    const double mid = c.x + c.w / 2;
    if (card_title_ < 0) {
        r.draw_text(font_, mid, c.y + k.name_top, "Advertisement", ink.plain, Align::centre);
    } else {
        const HouseAds::Title& t = house_.titles[std::size_t(card_title_)];
        // Sprites are placed by their origin, so adding it back puts the picture's left edge at
        // mid minus half its width. A picture 96 wide with its origin at 48 is drawn at mid
        // itself.
        if (const Sprite* pic = sprite(t.picture))
            r.draw_sprite(*pic, 0, mid - pic->width / 2 + pic->origin_x,
                          c.y + k.picture_top + pic->origin_y);
        r.draw_text(font_, mid, c.y + k.name_top, t.name, ink.headline, Align::centre);
        r.draw_text(small_font_, mid, c.y + k.line_top, t.line, ink.plain, Align::centre);
    }
    r.draw_text(small_font_, mid, c.y + k.close_top, "TAP ANYWHERE TO CLOSE", ink.small_print,
                Align::centre);
}

void LocalAds::draw(Renderer& r) {
    // The card goes last so that its shade also covers the banner.
    if (banner_shown()) draw_banner(r);
    if (showing_) draw_card(r);
}

} // namespace rt
