// The INI store: exact round trips, key order, atomic saves and bad files.
#include "runtime/ini.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() /
               ("skies-ini-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, ec);
        fs::remove_all(path, ec);
    }
    static int& counter() {
        static int n = 0;
        return n;
    }
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Ini, RoundTripKeepsExactValuesAndKeyOrder) {
    TempDir dir;
    fs::path file = dir.path / "save.ini";
    const std::vector<std::pair<std::string, double>> values = {
        {"zeta", 123456}, {"alpha", 199}, {"mid", 0.1}, {"neg", -2.5}, {"big", 1e300}};
    {
        rt::IniFile ini(file, rt::IniFile::Mode::fresh);
        for (const auto& [k, v] : values)
            ini.write_real("save", k, v);
        ASSERT_TRUE(ini.close());
    }
    rt::IniFile back(file);
    ASSERT_TRUE(back.loaded());
    auto entries = back.entries("save");
    ASSERT_EQ(entries.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(entries[i].first, values[i].first);
        EXPECT_EQ(back.read_real("save", values[i].first, -1), values[i].second);
    }
    EXPECT_EQ(slurp(file).find("[save]"), 0u);
}

TEST(Ini, NumbersIgnoreTheProcessLocale) {
    TempDir dir;
    fs::path file = dir.path / "x.ini";
    std::ofstream(file) << "[s]\na = 2.5\n";
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    rt::IniFile ini(file);
    EXPECT_EQ(ini.read_real("s", "a", 0), 2.5);
    EXPECT_EQ(rt::IniFile::format_real(0.5), "0.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Ini, GarbageAndMissingKeysGiveTheDefaults) {
    TempDir dir;
    fs::path file = dir.path / "bad.ini";
    std::ofstream(file) << "this line means nothing\n[save]\nstage = 7\nscore = lots\n"
                           "level=\n=5\n\x01\x02 binary\nexpr = 12abc\nship = \"2\"\n[other\n";
    rt::IniFile ini(file);
    EXPECT_EQ(ini.read_real("save", "stage", 1), 7);
    EXPECT_EQ(ini.read_real("save", "score", 0), 0);
    EXPECT_EQ(ini.read_real("save", "level", 1), 1);
    EXPECT_EQ(ini.read_real("save", "expr", 0), 0);
    EXPECT_EQ(ini.read_real("save", "ship", 1), 2);
    EXPECT_EQ(ini.read_real("save", "missing", 42), 42);
    EXPECT_EQ(ini.read_real("nosection", "stage", 3), 3);

    rt::IniFile none(dir.path / "absent.ini");
    EXPECT_FALSE(none.loaded());
    EXPECT_EQ(none.read_real("save", "stage", 1), 1);
}

TEST(Ini, FailedSaveLeavesTheOldFileWhole) {
    TempDir dir;
    fs::path file = dir.path / "save.ini";
    {
        rt::IniFile ini(file, rt::IniFile::Mode::fresh);
        ini.write_real("save", "stage", 5);
        ASSERT_TRUE(ini.close());
    }
    const std::string before = slurp(file);
    // A temporary file that cannot be made: its name is taken by a folder.
    fs::create_directory(dir.path / "save.ini.tmp");
    {
        rt::IniFile ini(file);
        ini.write_real("save", "stage", 6);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ini.close());
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("save.ini"), std::string::npos);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    }
    EXPECT_EQ(slurp(file), before);
}

} // namespace
