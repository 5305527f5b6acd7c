// The settings file: its values; whatever is missing or malformed is left to
// its reader's built-in value and told in one line.
#include "platform_test_files.hpp"
#include "runtime/platform/sdl/settings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// Holds a usable value for each key the tests look up. Its chunk_size of 2048 differs from the
// built-in 1024, so a value read from the file can be told from a fallback.
const char* kGood = "[ads]\nmode = off\ninterstitial_id = inter-7\nbanner_id = banner-9\n"
                    "[store]\nlink1 = https://a.example/1\nlink2 = http://b.example/2\n"
                    "link3 = https://c.example/3\n[audio]\nchunk_size = 2048\n";

// Counts newline characters, so a message counts as one line only if it ends in a newline.
int lines(const std::string& s) {
    return int(std::count(s.begin(), s.end(), '\n'));
}

TEST(PlatformSettings, ReadsEveryValueOfAGoodFile) {
    test::ScratchDir dir("settings");
    std::ostringstream log;
    auto s = rt::sdl::load_settings(dir.write("settings.ini", kGood), log);
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(s.values.at("ads.mode"), "off");
    EXPECT_EQ(s.values.at("ads.interstitial_id"), "inter-7");
    EXPECT_EQ(s.values.at("ads.banner_id"), "banner-9");
    EXPECT_EQ(s.values.at("store.link2"), "http://b.example/2");
    EXPECT_EQ(s.audio_chunk, 2048);
}

TEST(PlatformSettings, MissingFileLeavesEveryValueBuiltInWithOneLine) {
    test::ScratchDir dir("settings");
    std::ostringstream log;
    // The scratch folder exists but nothing was written into it, so the load meets a missing file
    // rather than a missing folder.
    auto s = rt::sdl::load_settings(dir.path / "nowhere.ini", log);
    EXPECT_EQ(lines(log.str()), 1);
    EXPECT_NE(log.str().find("nowhere.ini"), std::string::npos);
    EXPECT_TRUE(s.values.empty());
    EXPECT_EQ(s.audio_chunk, 1024);
}

TEST(PlatformSettings, MalformedValuesAreLeftOutAndNamedInOneLine) {
    test::ScratchDir dir("settings");
    std::ostringstream log;
    // Mixes a refused mode, an absent banner_id, a file: link, a chunk size of 1000 and a line
    // without "=" among good entries.
    auto s = rt::sdl::load_settings(
        dir.write("settings.ini",
                  "[ads]\nmode = sometimes\ninterstitial_id = inter-7\n"
                  "[store]\nlink1 = https://a.example/1\nlink2 = file:///etc/passwd\n"
                  "link3 = https://c.example/3\n[audio]\nchunk_size = 1000\n"
                  "this line is no setting\n"),
        log);
    // All the complaints must share a single line, however many keys are wrong.
    EXPECT_EQ(lines(log.str()), 1);
    for (const char* key : {"ads.mode", "ads.banner_id", "store.link2", "audio.chunk_size"})
        EXPECT_NE(log.str().find(key), std::string::npos) << key;
    // A good neighbour of the bad link2 must not be blamed with it.
    EXPECT_EQ(log.str().find("store.link1"), std::string::npos);
    for (const char* key : {"ads.mode", "ads.banner_id", "store.link2", "audio.chunk_size"})
        EXPECT_EQ(s.values.count(key), 0u) << key;
    EXPECT_EQ(s.values.at("ads.interstitial_id"), "inter-7");
    EXPECT_EQ(s.values.at("store.link3"), "https://c.example/3");
    // The refused 1000 leaves the built-in size in place.
    EXPECT_EQ(s.audio_chunk, 1024);
}

} // namespace
