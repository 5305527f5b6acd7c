// The INI store: exact round trips, key order and bad text.
#include "runtime/ini.hpp"
#include "runtime/platform/headless/headless.hpp"

#include <gtest/gtest.h>

#include <clocale>

namespace {

TEST(Ini, RoundTripKeepsExactValuesAndKeyOrder) {
    // The keys are not in alphabetical order, so a store that sorted them would fail. 0.1 has no
    // exact binary form and shows whether enough digits are written.
    const std::vector<std::pair<std::string, double>> values = {
        {"zeta", 123456}, {"alpha", 199}, {"mid", 0.1}, {"neg", -2.5}, {"big", 1e300}};
    rt::IniFile ini;
    for (const auto& [k, v] : values)
        ini.write_real("save", k, v);
    std::optional<std::string> text = ini.text();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("[save]"), 0u);

    rt::IniFile back = rt::IniFile::parse(text);
    ASSERT_TRUE(back.loaded());
    auto entries = back.entries("save");
    ASSERT_EQ(entries.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(entries[i].first, values[i].first);
        // The default of -1 is none of the values, so a key that was lost cannot pass.
        EXPECT_EQ(back.read_real("save", values[i].first, -1), values[i].second);
    }
}

TEST(Ini, NumbersIgnoreTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the next setlocale call may overwrite the string it points to.
    std::string saved = old ? old : "C";
    // Both locales write a decimal comma, where a locale-aware parser would read "2.5" as 2. If
    // neither is installed, setlocale changes nothing and the checks run in the current locale.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    rt::IniFile ini = rt::IniFile::parse("[s]\na = 2.5\n");
    EXPECT_EQ(ini.read_real("s", "a", 0), 2.5);
    EXPECT_EQ(rt::IniFile::format_real(0.5), "0.5");
    // The locale belongs to the whole process, so later tests would inherit it.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Ini, GarbageAndMissingKeysGiveTheDefaults) {
    rt::IniFile ini =
        rt::IniFile::parse("this line means nothing\n[save]\nstage = 7\nscore = lots\n"
                           "level=\n=5\n\x01\x02 binary\nexpr = 12abc\nship = \"2\"\n[other\n");
    EXPECT_EQ(ini.read_real("save", "stage", 1), 7);
    EXPECT_EQ(ini.read_real("save", "score", 0), 0);
    EXPECT_EQ(ini.read_real("save", "level", 1), 1);
    // A value must be a number to its end: "12abc" gives the default, not 12.
    EXPECT_EQ(ini.read_real("save", "expr", 0), 0);
    // Quotes around a number are dropped; the default of 1 would show if they were not.
    EXPECT_EQ(ini.read_real("save", "ship", 1), 2);
    EXPECT_EQ(ini.read_real("save", "missing", 42), 42);
    EXPECT_EQ(ini.read_real("nosection", "stage", 3), 3);

    rt::IniFile none = rt::IniFile::parse(std::nullopt);
    EXPECT_FALSE(none.loaded());
    EXPECT_EQ(none.read_real("save", "stage", 1), 1);
}

TEST(Ini, ANulByteCostsOnlyItsOwnLine) {
    using namespace std::string_literals;
    // The s suffix keeps the whole literal, which would otherwise end at the first NUL. The text
    // after "7\0" is dropped, while NULs in front of "level" do not hide the key.
    rt::IniFile ini = rt::IniFile::parse("[save]\nstage = 7\0junk\nscore = 900\n\0\0level = 3\n"s);
    EXPECT_EQ(ini.read_real("save", "stage", 1), 7);
    EXPECT_EQ(ini.read_real("save", "score", 0), 900);
    EXPECT_EQ(ini.read_real("save", "level", 1), 3);
}

// A storage whose writes all fail, as a full disk would.
class FullStorage : public rt::headless::MemoryStorage {
  public:
    // A non-empty result is the reason for the failure; the stored files stay untouched.
    std::string write_atomically(const std::string&, const std::string&) override {
        return "no space left";
    }
};

TEST(Ini, FailedWriteSaysSoInOneLineNamingTheFile) {
    FullStorage storage;
    // Put in directly, since a write to this storage cannot succeed.
    storage.files["save.ini"] = "[save]\nstage=5\n";
    rt::IniFile ini = rt::IniFile::read_from(storage, "save.ini");
    EXPECT_EQ(ini.read_real("save", "stage", 1), 5);
    ini.write_real("save", "stage", 6);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ini.write_to(storage, "save.ini"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("save.ini"), std::string::npos);
    EXPECT_NE(err.find("no space left"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_EQ(storage.files["save.ini"], "[save]\nstage=5\n");
}

} // namespace
