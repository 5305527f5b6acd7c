#pragma once
// The ads service of our own: there is no ad network behind it. In `local`
// mode a load is answered a short while later through the engine's
// asynchronous events, a loaded banner is drawn as a strip at its place, and a
// shown interstitial covers the screen until a tap closes it. In `off` mode
// every call is accepted and nothing ever loads.

#include "runtime/app_info.hpp"
#include "runtime/platform.hpp"

#include <optional>
#include <string>
#include <vector>

namespace rt {

class SpriteBank;

// What the stand-ins advertise: the game's own other titles, by the sprite of
// each one's picture, with a name and a line. `card` names the interstitial
// card's picture, drawn under the title's; without any, plain boxes. The text
// is drawn in the game's inks: plain, headline (names and tags) and small print.
struct HouseAds {
    struct Title {
        std::string picture, name, line;
    };
    struct Inks {
        Color plain, headline, small_print;
    };
    std::vector<Title> titles;
    std::string card;
    Inks inks{};
};

class LocalAds : public AdsService {
  public:
    enum class Mode { local, off };
    // "off" is off; anything else, or nothing, is local.
    static Mode mode_named(const std::string& name);
    static bool is_mode_name(const std::string& name) { return name == "local" || name == "off"; }

    static constexpr int kDefaultLoadFrames = 45;
    static constexpr double kBannerHeight = 48; // and as wide as the room

    // The stand-ins' text is in `app`'s ad fonts.
    explicit LocalAds(const AppInfo& app, Mode mode = Mode::local,
                      int load_frames = kDefaultLoadFrames);

    // Initialising again keeps what is loading, loaded and shown.
    void init(const std::string&) override {}
    void load_interstitial() override;
    std::string interstitial_status() const override;
    void show_interstitial() override;
    // One banner at a time: a new one replaces the one shown once it loads.
    void add_banner(const std::string& ad_unit_id, int size_type) override;
    void move_banner(double x, double y) override;

    void update(Engine& engine) override;
    bool takes_pointer(bool down, double x, double y) override;
    void draw(Renderer& renderer) override;

    bool interstitial_shown() const { return showing_; }
    bool banner_shown() const { return banner_ && banner_->shown; }

    void set_house_ads(HouseAds ads) { house_ = std::move(ads); }
    // The title each stand-in shows; each new banner and each card take the next.
    int banner_title() const { return banner_title_; }
    int card_title() const { return card_title_; }

  private:
    enum class Load { none, loading, ready };
    struct Banner {
        int countdown = 0; // frames until the one requested loads; 0: none pending
        bool shown = false;
        double x = 0, y = 0;
    };

    std::string font_, small_font_;
    Mode mode_;
    int load_frames_;
    Load interstitial_ = Load::none;
    int interstitial_countdown_ = 0;
    std::optional<Banner> banner_;
    bool showing_ = false;
    // A tap closes the card: a press seen while it is shown, then the release.
    bool saw_up_ = false, pressed_ = false;
    HouseAds house_;
    const SpriteBank* sprites_ = nullptr; // the engine's, once it has run a frame
    Rect screen_;                         // the room's, once the engine has run a frame
    int banner_title_ = -1, card_title_ = -1;
    const Sprite* sprite(const std::string& name) const;
    void draw_banner(Renderer& r) const;
    void draw_card(Renderer& r) const;
};

} // namespace rt
