// The save file: defaults, exact round trips, key order, bad values, failed writes.
#include "game/obj_save_notice.hpp"
#include "game/save.hpp"
#include "game_harness.hpp"
#include "runtime/ini.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string slurp(const std::filesystem::path& p) {
    // A file that cannot be opened gives an empty string here, not an error, so it is the
    // comparison with non-empty text that exposes a missing file.
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write(const std::filesystem::path& p, const std::string& text) {
    // The temporary stream truncates whatever was there and closes at the end of this statement,
    // so the text is on disk before the game reads it.
    std::ofstream(p) << text;
}

struct Progress {
    double misiuni, bullet, ship, level, expr, stage, score;
};

Progress progress(test::Game& g) {
    auto& c = g.ctl();
    // The initialiser is positional and the fields are all doubles, so this order has to follow
    // Progress exactly: two swapped values would still compile. The score comes from the engine,
    // the rest from the control object.
    return {c.misiuni, c.bullet, c.ship, c.level, c.expr, c.stage, g.e.score};
}

TEST(SaveFile, FirstStartWithoutAFileKeepsTheStartingValues) {
    test::Game g;
    g.boot_past_load();
    Progress p = progress(g);
    EXPECT_EQ(p.stage, 1);
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.ship, 1);
    EXPECT_EQ(p.bullet, 0);
    EXPECT_EQ(p.score, 0);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(g.ctl().bulletN(n), 0);
}

// Every key missing from a file that has the section: each field takes its
// key's default, whatever it held before.
TEST(SaveFile, EachMissingKeyTakesItsDefault) {
    test::Game g;
    g.boot_past_load();
    auto& c = g.ctl();
    // These values all differ from the defaults checked below, and the load runs on a live game. A
    // load that skipped absent keys would leave level at 9 instead of 1.
    c.misiuni = 5;
    c.bullet = 7;
    c.ship = 3;
    c.level = 9;
    c.expr = 80;
    c.stage = 12;
    g.e.score = 999;
    for (int n = 1; n <= 12; ++n)
        c.bulletN(n) = 1;
    write(g.save_file(), "[save]\nold=3\n");
    game::load_game(g.e, game::control(g.e));
    EXPECT_EQ(progress(g).misiuni, 0);
    EXPECT_EQ(progress(g).bullet, 0);
    EXPECT_EQ(progress(g).ship, 1);
    EXPECT_EQ(progress(g).level, 1);
    EXPECT_EQ(progress(g).expr, 0);
    EXPECT_EQ(progress(g).stage, 1);
    EXPECT_EQ(progress(g).score, 0);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(c.bulletN(n), 0) << n;
}

TEST(SaveFile, LoadedTenFramesAfterTheGameStarts) {
    test::Game g;
    write(g.save_file(), "[save]\nstage=7\nscore=900\n");
    g.boot();
    // Stops one frame short of the delay, where stage still has its starting 1; the single frame
    // after it brings in both 7 and 900.
    g.run(game::obj_control::kSaveLoadDelay - 1);
    EXPECT_EQ(g.ctl().stage, 1);
    g.run(1);
    EXPECT_EQ(g.ctl().stage, 7);
    EXPECT_EQ(g.e.score, 900);
}

TEST(SaveFile, RoundTripInKeyOrderWithExactValues) {
    test::Game g;
    g.boot();
    auto& c = g.ctl();
    // 0.1 has no exact binary form, so it comes back equal only if the file carries enough digits;
    // 17 significant ones suffice for a double. The whole numbers below would also survive a
    // coarser format.
    c.misiuni = 0.1;
    c.bullet = 9;
    c.ship = 3;
    c.level = 14;
    c.expr = 199;
    c.stage = 29;
    g.e.score = 123456;
    // A pattern no shift of the twelve keys maps onto itself.
    const int owned[] = {1, 0, 1, 1, 0, 0, 0, 1, 0, 1, 1, 1};
    for (int n = 1; n <= 12; ++n)
        c.bulletN(n) = owned[n - 1];
    c.hp = 16; // never stored
    c.magie = 3;
    game::save_game(g.e, game::control(g.e));

    const std::string text = slurp(g.save_file());
    std::vector<std::string> order;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (auto eq = line.find('='); eq != std::string::npos) {
            std::string key = line.substr(0, eq);
            // Drops the blanks before the equals sign, so "stage = 29" and "stage=29" both give
            // "stage". The section header has no equals sign and is skipped above.
            key.erase(key.find_last_not_of(' ') + 1);
            order.push_back(key);
        }
    std::vector<std::string> expected = {"misiuni", "bullet", "ship", "level",
                                         "expr",    "stage",  "score"};
    for (int n = 1; n <= 12; ++n)
        expected.push_back("bullet" + std::to_string(n));
    EXPECT_EQ(order, expected);
    EXPECT_EQ(text.find("[save]"), 0u);
    const rt::IniFile ini = rt::IniFile::parse(text);
    const std::pair<const char*, double> written[] = {
        {"misiuni", 0.1}, {"bullet", 9}, {"ship", 3},      {"level", 14},
        {"expr", 199},    {"stage", 29}, {"score", 123456}};
    // The fallback of -1 is not among the written values, so a key missing from the file fails
    // here and cannot pass as a default.
    for (const auto& [key, value] : written)
        EXPECT_EQ(ini.read_real("save", key, -1), value) << key;
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(ini.read_real("save", "bullet" + std::to_string(n), -1), owned[n - 1]) << n;

    test::Game fresh;
    // The copy has to be in place before the second game boots, because loading happens during its
    // first frames.
    std::filesystem::copy_file(g.save_file(), fresh.save_file());
    fresh.boot_past_load();
    Progress p = progress(fresh);
    EXPECT_EQ(p.misiuni, 0.1);
    EXPECT_EQ(p.bullet, 9);
    EXPECT_EQ(p.ship, 3);
    EXPECT_EQ(p.level, 14);
    EXPECT_EQ(p.expr, 199);
    EXPECT_EQ(p.stage, 29);
    EXPECT_EQ(p.score, 123456);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(fresh.ctl().bulletN(n), owned[n - 1]) << n;
    // The first game held 16 and 3 here. The second shows its own starting 4 and 0, so neither
    // value travelled through the file.
    EXPECT_EQ(fresh.ctl().hp, 4);
    EXPECT_EQ(fresh.ctl().magie, 0);
}

TEST(SaveFile, BadOrMissingValuesTakeTheirKeysDefaults) {
    // Each line spoils one key; every other key still loads.
    struct Case {
        const char* line;
        const char* key;
        double expected;
    };
    // Out-of-range values fall back to the default and are not clamped: stage=31 gives 1, not 30.
    // Stage, bullet, ship and level must be whole numbers, while expr and score may hold fractions
    // but not negatives. Both sides of a limit are listed where it matters, such as stage 30 and
    // 31 or ship 3 and 4.
    const Case cases[] = {
        {"stage=0", "stage", 1},
        {"stage=31", "stage", 1},
        {"stage=30", "stage", 30},
        {"stage=1", "stage", 1},
        {"stage=2.5", "stage", 1},
        {"stage=nan", "stage", 1},
        {"stage=inf", "stage", 1},
        {"stage=x", "stage", 1},
        {"bullet=13", "bullet", 0},
        {"bullet=-1", "bullet", 0},
        {"bullet=12", "bullet", 12},
        {"bullet=1", "bullet", 1},
        {"ship=4", "ship", 1},
        {"ship=0", "ship", 1},
        {"ship=3", "ship", 3},
        {"ship=1.5", "ship", 1},
        {"level=0", "level", 1},
        {"level=2", "level", 2},
        {"level=3.5", "level", 1},
        {"expr=-5", "expr", 0},
        {"expr=0.5", "expr", 0.5},
        {"score=-1", "score", 0},
        {"score=0.5", "score", 0.5},
        {"score=1e999", "score", 0},
        {"bullet4=2", "bullet4", 0},
        {"bullet4=0.5", "bullet4", 0},
        {"bullet4=-1", "bullet4", 0},
        {"bullet4=0", "bullet4", 0},
        {"misiuni=nan", "misiuni", 0},
        {"misiuni=-3.5", "misiuni", -3.5},
        {"stage=12", "stage", 12},
        // Bounds far past play, so the HUD can print what loads.
        {"score=1e19", "score", 0},
        {"score=1e15", "score", 1e15},
        {"level=1e300", "level", 1},
        {"level=1000000", "level", 1e6},
        // A loaded experience past the level's need shows as a level-up.
        {"expr=1e10", "level", 1},
        {"expr=1e9", "level", 2},
        {"misiuni=-1e12", "misiuni", 0},
        {"misiuni=1e12", "misiuni", 0},
        {"misiuni=1e9", "misiuni", 1e9},
        {"misiuni=-1e9", "misiuni", -1e9},
    };
    for (const Case& c : cases) {
        test::Game g;
        // The case's line comes last and may repeat a key set just before it. For bullet4=2 the
        // expected result is 0, not the earlier 1, so the later duplicate decides even when its
        // value is rejected. The line ahead of the section checks that stray text does not stop
        // the load.
        write(g.save_file(),
              std::string("garbage line\n[save]\nship=2\nbullet4=1\nexpr=50\n") + c.line + "\n");
        g.boot_past_load();
        auto& ctl = g.ctl();
        // A new case must name one of these eight keys. Indexing a map with an unknown key inserts
        // 0, which would match a case that expects 0.
        std::map<std::string, double> got = {{"stage", ctl.stage},        {"bullet", ctl.bullet},
                                             {"ship", ctl.ship},          {"level", ctl.level},
                                             {"expr", ctl.expr},          {"score", g.e.score},
                                             {"bullet4", ctl.bulletN(4)}, {"misiuni", ctl.misiuni}};
        EXPECT_EQ(got[c.key], c.expected) << c.line;
        // Taken from the line and not from c.key, because the two can differ: "expr=1e9" is
        // checked through level, yet the key it spoils is expr, so the comparison with 50 below
        // must be skipped.
        const std::string spoiled = std::string(c.line).substr(0, std::string(c.line).find('='));
        if (spoiled != "ship") {
            EXPECT_EQ(ctl.ship, 2) << c.line;
        }
        if (spoiled != "expr") {
            EXPECT_EQ(ctl.expr, 50) << c.line;
        }
    }
}

TEST(SaveFile, MinusZeroLoadsAsZero) {
    test::Game g;
    write(g.save_file(), "[save]\nscore=-0\nexpr=-0\nmisiuni=-0\n");
    g.boot_past_load();
    // -0.0 compares equal to 0.0, so EXPECT_EQ could not tell them apart; only the sign bit shows
    // the difference.
    EXPECT_FALSE(std::signbit(g.e.score));
    EXPECT_FALSE(std::signbit(g.ctl().expr));
    EXPECT_FALSE(std::signbit(g.ctl().misiuni));
}

TEST(SaveFile, FailedWriteKeepsTheOldFile) {
    test::Game g;
    g.boot();
    g.ctl().stage = 5;
    game::save_game(g.e, game::control(g.e));
    const std::string before = slurp(g.save_file());
    // The temporary file cannot be made: a folder has its name.
    std::filesystem::create_directory(g.save_file().parent_path() /
                                      rt::FolderStorage::temporary_name(game::kSaveFile));
    // Stage changes from the saved 5 so that a write that did get through would alter the bytes
    // compared below.
    g.ctl().stage = 6;
    testing::internal::CaptureStderr();
    game::save_game(g.e, game::control(g.e));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(slurp(g.save_file()), before);
    EXPECT_NE(err.find("save.ini"), std::string::npos);
}

TEST(SaveFile, WrittenInItsOwnKeyOrderOverAFileInAnother) {
    test::Game g;
    // Keys are out of order, most are absent, and "old" and the [other] section are extras. The
    // saved key list must equal the fixed order exactly, so the extras are gone after the save and
    // absent keys are written out.
    write(g.save_file(), "[save]\nbullet12=1\nscore=5\nstage=3\nold=7\nmisiuni=2\n[other]\nx=1\n");
    g.boot_past_load();
    game::save_game(g.e, game::control(g.e));
    std::vector<std::string> order;
    std::istringstream lines(slurp(g.save_file()));
    for (std::string line; std::getline(lines, line);)
        if (auto eq = line.find('='); eq != std::string::npos)
            order.push_back(line.substr(0, line.find_first_of(" =")));
    std::vector<std::string> expected = {"misiuni", "bullet", "ship", "level",
                                         "expr",    "stage",  "score"};
    for (int n = 1; n <= 12; ++n)
        expected.push_back("bullet" + std::to_string(n));
    EXPECT_EQ(order, expected);
    // The 3 was read from the old file at load, so it shows that the rewrite carries the loaded
    // state and not defaults.
    EXPECT_EQ(rt::IniFile::parse(slurp(g.save_file())).read_real("save", "stage", -1), 3);
}

// The texts drawn this frame.
std::vector<std::string> texts(test::Game& g) {
    std::vector<std::string> out;
    for (const auto& c : g.platform.renderer.calls)
        if (c.kind == rt::headless::DrawCall::label) out.push_back(c.text);
    return out;
}

bool shows(test::Game& g, const std::string& text) {
    std::vector<std::string> t = texts(g);
    return std::find(t.begin(), t.end(), text) != t.end();
}

// Runs `body` as a player who owns `dir` and is not root, for whom file modes
// hold (root reads a mode-000 file): this process when it is not root, else a
// child that drops to the unprivileged user. False when that cannot be done.
bool as_player(const std::filesystem::path& dir, const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return true;
    }
    constexpr uid_t kNobody = 65534;
    // lchown changes a symbolic link itself, not the file it points to, so nothing outside the
    // folder changes owner. The folder itself is handed over too, since creating and renaming
    // files in it needs write permission on it.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (::lchown(e.path().c_str(), kNobody, kNobody) != 0) return false;
    if (::chown(dir.c_str(), kNobody, kNobody) != 0) return false;
    // The child works on a copy of memory, so what the body changes in the game or in captured
    // variables is lost to the parent. Only the files and the exit status come back, which is why
    // callers check the folder afterwards.
    pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once setuid has given up root, setgid would be refused. Exit code
        // 77 is kept for a failed drop, apart from the 0 and 1 that report the body's result.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(77);
        body();
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that could not drop its rights counts as "not run" and leaves the decision to the
    // caller. A crash or a failed expectation inside the body is reported as a test failure below,
    // and the function still returns true.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return false;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the player's run failed";
    return true;
}

// A save.ini that is there but cannot be read: the player is told, the game
// starts from the defaults, and the next save keeps the old file aside.
TEST(SaveFile, AnUnreadableSaveIsToldStartsFreshAndIsKeptAside) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        void (*make)(const fs::path&);
    };
    // Three ways for the path to exist and yet give no text. The folder has something inside, so a
    // plain remove could not clear it. An ordinary blocking open of a pipe with no writer would
    // wait forever, so the load must not depend on one.
    const Case cases[] = {
        {"mode 000",
         [](const fs::path& p) {
             write(p, "[save]\nstage=7\nscore=12345\n");
             fs::permissions(p, fs::perms::none);
         }},
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Game g;
        c.make(g.save_file());
        // Recorded before the game runs, to compare with the file set aside: the same type
        // afterwards means the object itself was kept, not replaced by a new regular file.
        // symlink_status does not open the path, so it works on the pipe and on mode 000.
        const fs::file_type type = fs::symlink_status(g.save_file()).type();
        bool ran = as_player(g.dir, [&] {
            testing::internal::CaptureStderr();
            g.boot_past_load();
            std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(g.ctl().stage, 1);
            EXPECT_EQ(g.e.score, 0);
            EXPECT_NE(err.find("save.ini: cannot be read"), std::string::npos) << err;
            g.run(1);
            EXPECT_TRUE(shows(g, game::kSaveUnreadableText));

            g.ctl().stage = 2;
            testing::internal::CaptureStderr();
            game::save_game(g.e, game::control(g.e));
            err = testing::internal::GetCapturedStderr();
            // The save path is readable again and holds the new stage 2, so setting the old file
            // aside has made room for a normal write.
            EXPECT_EQ(rt::IniFile::parse(slurp(g.save_file())).read_real("save", "stage", -1), 2);
            EXPECT_NE(err.find("save.ini.unreadable-"), std::string::npos) << err;
        });
        if (!ran) {
            ADD_FAILURE() << "cannot run as a user other than root";
            continue;
        }
        std::vector<fs::path> aside;
        for (const auto& e : fs::directory_iterator(g.dir))
            if (e.path().filename().string().rfind("save.ini.unreadable-", 0) == 0)
                aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::symlink_status(aside[0]).type(), type);
        if (type == fs::file_type::regular) {
            // The old file keeps its mode 000 when set aside, so read permission is granted before
            // its original text is compared.
            fs::permissions(aside[0], fs::perms::owner_read);
            EXPECT_EQ(slurp(aside[0]), "[save]\nstage=7\nscore=12345\n");
        }
    }
}

// A save that cannot be written is shown where it happened, through the
// room change that follows, for a few seconds; one that succeeds shows nothing.
TEST(SaveFile, AFailedSaveIsShownToThePlayerForAFewSeconds) {
    struct Writer {
        const char* what;
        std::function<void(test::Game&)> save; // ends in the room the save leads to
        const char* next_room;
    };
    const Writer writers[] = {
        {"the shop's next key",
         [](test::Game& g) {
             g.enter("rm_buy");
             g.e.input().set_key(rt::Key::space, true);
             g.run(1);
             g.e.input().set_key(rt::Key::space, false);
             g.run(1);
         },
         "lv1"},
        {"the result screen's next button",
         [](test::Game& g) {
             g.ctl().kils = 200;
             g.enter("rm_stage_end");
             g.run(120); // the rating has rolled: the button is open
             g.tap(368, 592);
         },
         "rm_buy"},
    };
    for (const Writer& w : writers) {
        // The run without a failure is the control: the same steps must reach the same room with
        // no notice and no message, so the expectations below compare against fails.
        for (bool fails : {false, true}) {
            SCOPED_TRACE(std::string(w.what) + (fails ? ", failing" : ""));
            test::Game g;
            g.boot_past_load();
            // A folder under the temporary file's name blocks the write. It is made after loading,
            // so only the save meets it.
            if (fails)
                std::filesystem::create_directory(g.dir /
                                                  rt::FolderStorage::temporary_name("save.ini"));
            testing::internal::CaptureStderr();
            w.save(g);
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(g.e.room_name(), w.next_room);
            EXPECT_EQ(shows(g, game::kSaveFailedText), fails);
            EXPECT_EQ(err.find("could not be saved") != std::string::npos, fails) << err;
            // Pins the end of the notice to a two-frame window: it still stands kShownFor - 2
            // frames after the save step returns and is gone two frames later.
            g.run(game::obj_save_notice::kShownFor - 2);
            EXPECT_EQ(shows(g, game::kSaveFailedText), fails);
            g.run(2);
            EXPECT_FALSE(shows(g, game::kSaveFailedText));
        }
    }
}

// The browser's storage gives the same bytes for the same text (its test
// holds this very table): a NUL costs only its line and a broken character
// only its own value, never the line after it.
TEST(SaveFile, ANulOrABrokenCharacterCostsOnlyItsLine) {
    test::Game g;
    // "\xEF\xBF\xBD" is what the browser makes of a lone surrogate.
    using namespace std::string_literals;
    // The s suffix keeps the full length of the literal. Built from a plain character pointer, the
    // string would end at the NUL, and the lines after it would never reach the file.
    write(g.save_file(),
          "[save]\nstage=7\nbullet=2\0garbage\nscore=12345\nship=2\xEF\xBF\xBD\nlevel=3\n"s);
    g.boot_past_load();
    Progress p = progress(g);
    EXPECT_EQ(p.stage, 7);
    EXPECT_EQ(p.bullet, 2);
    EXPECT_EQ(p.score, 12345);
    // The broken character makes the whole ship value unreadable, so it takes its default 1. The
    // bullet value differs: its digits stand before the NUL and still load as 2.
    EXPECT_EQ(p.ship, 1);
    EXPECT_EQ(p.level, 3);
}

} // namespace
