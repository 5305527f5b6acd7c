// Ads, music, promotion and scenery: the banner cycle, the shop's
// interstitial, the ads service of our own, music by room, store links, islands.
#include "engine_harness.hpp"
#include "game/ads.hpp"
#include "game/app_info.hpp"
#include "game/globals.hpp"
#include "game/scenery.hpp"
#include "runtime/ads_local.hpp"
#include "screens_harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace game;
using rt::headless::DrawCall;

TEST(BannerCycle, ABannerOnCreationOfTheDisplayThenEvery450Frames) {
    test::Game g;
    g.boot_past_load();
    // Must come before lv1 is entered, so that no stage waves run during the roughly 900 frames
    // counted here.
    test::quiet_schedules(g);
    auto& ads = g.platform.scripted_ads;
    g.enter("lv1");
    EXPECT_EQ(ads.banners, 0);
    g.run(1);
    ASSERT_EQ(ads.banners, 1);
    // Guards the index size() - 2 below, which would wrap around on a shorter log.
    ASSERT_GE(ads.log.size(), 2u);
    EXPECT_EQ(ads.log[ads.log.size() - 2], "init " + globals(g.e).bannerId);
    EXPECT_EQ(ads.log.back(), "add_banner " + globals(g.e).bannerId + " 1");
    EXPECT_EQ(g.e.count<obj_ads>(), 1);
    g.run(14);
    EXPECT_EQ(g.e.count<obj_ads>(), 1);
    g.run(1); // 15 frames after its creation
    EXPECT_EQ(g.e.count<obj_ads>(), 0);
    // 15 frames have passed since the first banner, so 434 more make 449, one short of the period.
    // Counted from entering the room, banners come on frames 1, 451 and 901.
    g.run(449 - 15);
    EXPECT_EQ(ads.banners, 1);
    g.run(1);
    EXPECT_EQ(ads.banners, 2);
    g.run(450);
    EXPECT_EQ(ads.banners, 3);
}

TEST(ShopInterstitial, ShownTwoFramesIntoTheShopOnlyWhenReady) {
    // Only the exact word counts: "ready" in lower case and the empty string must behave like "Not
    // Ready".
    for (const char* status : {"Ready", "Not Ready", "", "ready", "Loading"}) {
        SCOPED_TRACE(status);
        test::Game g;
        g.boot_past_load();
        g.platform.scripted_ads.status = status;
        g.enter("rm_buy");
        g.run(1);
        EXPECT_EQ(g.platform.scripted_ads.shows, 0);
        g.run(1);
        EXPECT_EQ(g.platform.scripted_ads.shows, std::string(status) == "Ready" ? 1 : 0);
        g.run(100);
        EXPECT_LE(g.platform.scripted_ads.shows, 1);
    }
}

TEST(Music, BeginsAnewAtEveryRoomStartButTheLoadingRoom) {
    test::Game g;
    g.boot_past_load();
    test::quiet_schedules(g);
    using Call = rt::headless::RecordingAudio::Call;
    auto music = [&] {
        std::string out;
        // Each call on the background track becomes one letter: L for loop, S for stop, P for
        // anything else. The first room gives L and each later one adds SL, so five rooms give the
        // nine letters LSLSLSLSL.
        for (const Call& c : g.platform.audio.calls)
            if (c.name == "snd_bg")
                out += c.op == Call::loop ? "L" : c.op == Call::stop ? "S" : "P";
        return out;
    };
    EXPECT_EQ(music(), "");
    g.enter("rm_main");
    EXPECT_EQ(music(), "L");
    g.enter("rm_buy");
    EXPECT_EQ(music(), "LSL");
    g.enter("lv1");
    g.enter("rm_stage_end");
    g.enter("rm_misiuni");
    EXPECT_EQ(music(), "LSLSLSLSL");
}

TEST(Promotion, EachButtonOpensItsOwnLinkOnlyWhenItIsAWebAddress) {
    struct Case {
        const char* link;
        bool opens;
    };
    // The address must begin with a web scheme; merely containing one is not enough, as the entry
    // with a command in front of it shows.
    const Case cases[] = {
        {"https://example.com/a", true}, {"http://example.com/b", true},
        {"file:///etc/passwd", false},   {"javascript:alert(1)", false},
        {"xdg-open https://x", false},   {"", false},
    };
    const double button_x[] = {96, 256, 416};
    for (const Case& c : cases) {
        for (int b = 0; b < 3; ++b) {
            SCOPED_TRACE(std::string(c.link) + " on button " + std::to_string(b + 1));
            test::Game g;
            g.boot_past_load();
            std::map<std::string, std::string> s;
            // The other two buttons get a valid web address, so a tap that used the wrong button's
            // link would show up in the requested list.
            for (int k = 0; k < 3; ++k)
                s["store.link" + std::to_string(k + 1)] = k == b ? c.link : "https://other/";
            g.e.set_settings(s);
            g.enter("rm_main");
            g.tap(button_x[b], 656);
            // The click sounds for refused links too, which proves that the tap reached the button
            // and that the empty request list is a refusal, not a miss.
            EXPECT_EQ(g.played("snd__click"), 1);
            std::vector<std::string> expected;
            if (c.opens) expected.push_back(c.link);
            EXPECT_EQ(g.platform.urls.requested, expected);
            EXPECT_EQ(g.e.room_name(), "rm_main");
        }
    }
}

TEST(Promotion, BuiltInLinksWithoutASettingsFile) {
    test::Game g;
    g.boot_past_load();
    g.enter("rm_main");
    g.tap(96, 656);
    ASSERT_EQ(g.platform.urls.opened.size(), 1u);
    EXPECT_TRUE(rt::is_web_url(g.platform.urls.opened[0]));
}

TEST(Island, FallsAndReentersAboveTheTopOnceBelowTheBottom) {
    test::Game g;
    g.boot_past_load();
    g.enter("rm_main");
    auto& island = g.e.create<obj_Island1>(100, 700);
    g.run(1);
    EXPECT_EQ(island.y, 702);
    g.run(1);
    EXPECT_EQ(island.y, 704); // at the bottom edge: not yet
    g.run(1);
    EXPECT_EQ(island.y, 706);
    g.run(1); // below it: back above the top, still falling
    EXPECT_EQ(island.y, -63);
    EXPECT_GE(island.x, 0);
    EXPECT_LT(island.x, 512);
    // Ten frames at 2 pixels each: -63 + 20 = -43, so the island keeps its speed after
    // re-entering.
    g.run(10);
    EXPECT_EQ(island.y, -43);
}

// The new x is a uniform draw over [0, room width): over many draws both ends
// are neared and nothing falls outside.
TEST(Island, ReentersAtAnXOverTheWholeWidth) {
    for (std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        test::Game g(seed);
        g.boot_past_load();
        g.enter("rm_main");
        auto& island = g.e.create<obj_Island1>(100, 705);
        double lo = 512, hi = 0, sum = 0;
        const int draws = 400;
        for (int i = 0; i < draws; ++i) {
            // 705 is just past the bottom edge at 704, so the next frame makes the island re-enter
            // and draw a new x, giving one draw per frame.
            island.y = 705;
            g.run(1);
            ASSERT_EQ(island.y, -63);
            ASSERT_GE(island.x, 0);
            ASSERT_LT(island.x, 512);
            lo = std::min(lo, island.x);
            hi = std::max(hi, island.x);
            sum += island.x;
        }
        // For 400 uniform draws over 512 pixels, the chance that none falls below 8 is about 0.2
        // percent, and the mean has a standard error near 7.4, so 25 is a little over three of
        // them. The fixed seeds keep the outcome the same between runs.
        EXPECT_LT(lo, 8);
        EXPECT_GT(hi, 504);
        EXPECT_NEAR(sum / draws, 256, 25);
    }
}

// ---- the ads service of our own ---------------------------------------------

struct obj_listener : rt::Instance {
    RT_OBJECT(obj_listener, "spr_box")
    std::vector<std::string> types;
    int presses = 0, releases = 0;
    void on_async(const rt::AsyncEvent& ev) override {
        // Events whose type is not a string are passed over. Those recorded must also carry loaded
        // as a double of 1, since std::get throws on another type.
        if (auto* t = std::get_if<std::string>(&ev.get("type"))) {
            types.push_back(*t);
            EXPECT_EQ(std::get<double>(ev.get("loaded")), 1.0);
        }
    }
    void on_global_touch_press() override { ++presses; }
    void on_global_touch_release() override { ++releases; }
};

// A one-room engine on the local ads service, with a listener for its events.
struct AdsWorld {
    // Member order matters: the engine is declared after the sprites, platform and ads it is built
    // from, so it is destroyed before them. The listener pointer is borrowed from the engine and
    // is valid only as long as the engine is.
    rt::SpriteBank sprites = test::plain_sprites();
    rt::headless::HeadlessPlatform platform;
    rt::LocalAds ads;
    std::unique_ptr<rt::Engine> engine;
    obj_listener* listener = nullptr;
    explicit AdsWorld(rt::LocalAds::Mode mode = rt::LocalAds::Mode::local)
        : ads(game::app_info(), mode, 5) {
        // Has to be set before platform() is handed to the engine. It points at a member of this
        // struct, so the struct must stay where it was built.
        platform.ads = &ads;
        engine = std::make_unique<rt::Engine>(platform.platform(), sprites);
        rt::RoomDef room = test::room("room");
        room.place<obj_listener>(0, 0);
        engine->add_room(room);
        engine->start();
        listener = engine->first<obj_listener>();
    }
    void run(int n) {
        for (int i = 0; i < n; ++i)
            engine->frame();
    }
    void touch(double x, double y) { engine->input().set_pointer(true, x, y); }
    void lift() { engine->input().set_pointer(false, 0, 0); }
    // The room draws no rectangles of its own, so this count stands for the ads on screen in the
    // latest frame.
    int rects() {
        int n = 0;
        for (const DrawCall& c : platform.renderer.calls)
            n += c.kind == DrawCall::rect ? 1 : 0;
        return n;
    }
};

TEST(LocalAds, AnswersALoadAfterItsDelayAndKeepsItThroughAnotherInit) {
    AdsWorld a;
    a.ads.init("interstitial");
    a.ads.load_interstitial();
    a.run(3);
    a.ads.init("banner"); // the banner object initialises again meanwhile
    // A second request while the first is pending neither restarts the delay nor earns its own
    // event. The answer still comes on frame 3 + 1 + 1 = 5, where a restart would put it on frame
    // 8.
    a.ads.load_interstitial();
    EXPECT_EQ(a.ads.interstitial_status(), "Not Ready");
    a.run(1);
    EXPECT_TRUE(a.listener->types.empty());
    a.run(1);
    EXPECT_EQ(a.ads.interstitial_status(), "Ready");
    EXPECT_EQ(a.listener->types, std::vector<std::string>{rt::ads_event::kInterstitialLoaded});
    a.run(20);
    EXPECT_EQ(a.listener->types.size(), 1u); // one answer per request
}

TEST(LocalAds, AShownInterstitialCoversTheScreenUntilATapClosesIt) {
    AdsWorld a;
    a.ads.show_interstitial(); // nothing loaded: nothing shown
    EXPECT_FALSE(a.ads.interstitial_shown());
    a.ads.load_interstitial();
    a.run(5);
    a.ads.show_interstitial();
    // Showing uses up the loaded ad, so another load is needed before the next show.
    EXPECT_EQ(a.ads.interstitial_status(), "Not Ready");
    a.run(1);
    EXPECT_GE(a.rects(), 2); // shade and card
    a.touch(256, 300);
    a.run(2);
    a.lift();
    a.run(1);
    EXPECT_FALSE(a.ads.interstitial_shown());
    EXPECT_EQ(a.listener->presses, 0); // the tap was the card's
    EXPECT_EQ(a.listener->releases, 0);
    a.run(1);
    EXPECT_EQ(a.rects(), 0);
    // With the card closed, the same touch now reaches the game, so the card held back input only
    // while it was up.
    a.touch(256, 300);
    a.run(1);
    EXPECT_EQ(a.listener->presses, 1);
}

TEST(LocalAds, AFingerAlreadyDownDoesNotCloseTheCard) {
    AdsWorld a;
    a.ads.load_interstitial();
    a.run(5);
    a.touch(100, 100);
    a.run(1);
    // The finger went down before the card appeared, so lifting it is not a tap on the card.
    // Without this rule, a player touching the screen would close an ad unseen.
    a.ads.show_interstitial();
    a.run(2);
    a.lift();
    a.run(1);
    EXPECT_TRUE(a.ads.interstitial_shown());
}

TEST(LocalAds, ANewBannerReplacesTheOneShown) {
    AdsWorld a;
    a.ads.add_banner("banner", 1);
    a.run(5);
    EXPECT_EQ(a.listener->types, std::vector<std::string>{rt::ads_event::kBannerLoaded});
    a.ads.move_banner(0, 0);
    a.run(1);
    EXPECT_EQ(a.rects(), 1);
    for (int cycle = 0; cycle < 3; ++cycle) {
        a.ads.add_banner("banner", 1);
        // Five frames is the whole delay, so the loop covers both the wait and the frame of the
        // swap: neither a gap with 0 strips nor an overlap with 2 is allowed. One event from the
        // first banner and three from the cycles make 4.
        for (int f = 0; f < 5; ++f) {
            a.run(1);
            EXPECT_EQ(a.rects(), 1); // the old one shows until the new one is in
        }
    }
    EXPECT_EQ(a.listener->types.size(), 4u);
    EXPECT_TRUE(a.ads.banner_shown());
}

TEST(LocalAds, HouseAdsShowTheTitlesInTurnOnACardWithItsPicture) {
    AdsWorld a;
    a.ads.set_house_ads({{{"spr_box", "ONE", "first"}, {"spr_anim", "TWO", "second"}}, "spr_anim"});
    auto drawn = [&] {
        std::vector<std::string> out;
        for (const DrawCall& c : a.platform.renderer.calls)
            if (c.kind != DrawCall::rect)
                out.push_back(c.kind == DrawCall::sprite ? c.name : c.text);
        return out;
    };
    auto has = [&](const std::string& what) {
        auto d = drawn();
        return std::find(d.begin(), d.end(), what) != d.end();
    };
    // Two titles and three banners, so the third shows the list starting over. Six frames are the
    // delay of 5 and one more to draw.
    for (const char* title : {"ONE", "TWO", "ONE"}) {
        a.ads.add_banner("banner", 1);
        a.run(6);
        EXPECT_TRUE(has(title)) << "banner " << title;
    }
    a.ads.load_interstitial();
    a.run(5);
    a.ads.show_interstitial();
    a.run(1);
    // The card's picture with the first title's on it, and how to close it.
    EXPECT_TRUE(has("spr_anim") && has("spr_box") && has("first") && has("TAP ANYWHERE TO CLOSE"));
}

TEST(LocalAds, TheBannerCycleOfTheGameKeepsOneBanner) {
    // Declared before the game, which is given its address, so it is destroyed after the game.
    rt::LocalAds ads(game::app_info(), rt::LocalAds::Mode::local, 5);
    test::Game g(1, rt::OsType::linux, &ads);
    g.boot_past_load();
    test::quiet_schedules(g);
    g.enter("lv1");
    // Banners are added on frames 1, 451, 901 and 1351, and the last has had its five frames to
    // load well before 1400.
    g.run(1400); // four banners added
    int strips = 0;
    for (const DrawCall& c : g.platform.renderer.calls)
        strips += c.kind == DrawCall::rect ? 1 : 0;
    EXPECT_EQ(strips, 1);
}

TEST(LocalAds, OffAcceptsEveryCallAndNeverLoads) {
    AdsWorld a(rt::LocalAds::Mode::off);
    a.ads.init("x");
    a.ads.load_interstitial();
    a.ads.add_banner("x", 1);
    a.ads.move_banner(0, 0);
    a.ads.show_interstitial();
    // Sixty frames is far beyond the delay of 5, so a load that was merely late would have shown
    // up by now.
    a.run(60);
    EXPECT_EQ(a.ads.interstitial_status(), "Not Ready");
    EXPECT_TRUE(a.listener->types.empty());
    EXPECT_EQ(a.rects(), 0);
    // The touch is not claimed, so it stays available to the game while ads are off.
    EXPECT_FALSE(a.ads.takes_pointer(true, 10, 10));
    EXPECT_EQ(rt::LocalAds::mode_named("off"), rt::LocalAds::Mode::off);
    EXPECT_EQ(rt::LocalAds::mode_named("local"), rt::LocalAds::Mode::local);
    // An empty name selects the local mode, so ads are turned off only by asking for it.
    EXPECT_EQ(rt::LocalAds::mode_named(""), rt::LocalAds::Mode::local);
}

} // namespace
