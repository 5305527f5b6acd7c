// The settings file: its values; whatever is missing or malformed is left to
// its reader's built-in value and told in one line.
#include "game/settings.hpp"
#include "runtime/settings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// Feeds settings text to the reader through one helper and checks its two outputs, the map of
// accepted values keyed as section.key and the log. A good file fills the map and logs nothing,
// while an absent or faulty one logs a single line and leaves the rejected keys out of the map.
const char* kGood = "[ads]\nmode = off\ninterstitial_id = inter-7\nbanner_id = banner-9\n"
                    "[store]\nlink1 = https://a.example/1\nlink2 = http://b.example/2\n"
                    "link3 = https://c.example/3\n[audio]\nchunk_size = 2048\n";

// Counts newline characters, so a message without a closing newline would count as 0 and fail the
// tests that expect 1.
int lines(const std::string& s) {
    return int(std::count(s.begin(), s.end(), '\n'));
}

// An empty optional stands for a file that could not be found. The text is handed in directly, so
// the path serves the message.
std::map<std::string, std::string> read(const std::optional<std::string>& text, std::ostream& log) {
    return rt::read_settings(text, game::settings::kRules, "dir/settings.ini", log);
}

TEST(Settings, ReadsEveryValueOfAGoodFile) {
    std::ostringstream log;
    auto s = read(kGood, log);
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(s.at("ads.mode"), "off");
    EXPECT_EQ(s.at("ads.interstitial_id"), "inter-7");
    EXPECT_EQ(s.at("ads.banner_id"), "banner-9");
    EXPECT_EQ(s.at("store.link2"), "http://b.example/2");
    EXPECT_EQ(s.at("audio.chunk_size"), "2048");
}

TEST(Settings, MissingFileLeavesEveryValueBuiltInWithOneLine) {
    std::ostringstream log;
    auto s = read(std::nullopt, log);
    EXPECT_EQ(lines(log.str()), 1);
    EXPECT_NE(log.str().find("dir/settings.ini"), std::string::npos);
    EXPECT_TRUE(s.empty());
}

TEST(Settings, MalformedValuesAreLeftOutAndNamedInOneLine) {
    std::ostringstream log;
    auto s = read("[ads]\nmode = sometimes\ninterstitial_id = inter-7\n"
                  "[store]\nlink1 = https://a.example/1\nlink2 = file:///etc/passwd\n"
                  "link3 = https://c.example/3\n[audio]\nchunk_size = 1000\n"
                  "this line is no setting\n",
                  log);
    // Four keys and a stray line are at fault here, yet they must share one log line.
    EXPECT_EQ(lines(log.str()), 1);
    for (const char* key : {"ads.mode", "ads.banner_id", "store.link2", "audio.chunk_size"})
        EXPECT_NE(log.str().find(key), std::string::npos) << key;
    // link1 is good and sits beside the rejected link2, so naming it would blame a whole section
    // for one value.
    EXPECT_EQ(log.str().find("store.link1"), std::string::npos);
    for (const char* key : {"ads.mode", "ads.banner_id", "store.link2", "audio.chunk_size"})
        EXPECT_EQ(s.count(key), 0u) << key;
    EXPECT_EQ(s.at("ads.interstitial_id"), "inter-7");
    EXPECT_EQ(s.at("store.link3"), "https://c.example/3");
}

} // namespace
