// The real game started on a copy of the assets with one thing broken: it
// stops at once with one line naming the file at fault, and exit code 1.
#include "platform_test_files.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exit_code;
    std::string err;
};

RunResult run_game(const test::ScratchDir& dir, const std::string& args,
                   const std::string& env = "") {
    fs::path err = dir.path / "stderr.txt";
    std::string cmd = env + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                      (dir.path / "data").string() + "' timeout 60 '" SKIES_GAME_EXE "' " + args +
                      " >/dev/null 2>'" + err.string() + "'";
    int status = std::system(cmd.c_str());
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// The game refused to start, in one line that says `said`.
void expect_one_line_refusal(const RunResult& r, const std::string& what, const std::string& said) {
    EXPECT_EQ(r.exit_code, 1) << what << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << what << ": " << r.err;
    EXPECT_NE(r.err.find(said), std::string::npos) << what << ": " << r.err;
}

struct Breakage {
    const char* what;
    const char* file; // written into the assets copy
    const char* text;
    const char* named; // the file the message must name
};

// The fonts the game uses beside fnt_hud, whole, for the cases that break fnt_hud.
#define kOtherFonts                                                                                \
    "[fnt_small]\nfile = /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf\nsize = 13\n"        \
    "[fnt_tiny]\nfile = /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf\nsize = 10\n"

TEST(PlatformAssets, BrokenAssetStopsTheGameNamingTheFile) {
    const Breakage cases[] = {
        {"sprite manifest line", "sprites/zz_broken.ini", "[spr_broken]\nsize = banana\n",
         "zz_broken.ini"},
        {"picture key", "sprites/zz_broken.ini", "[spr_broken]\nsize = 8 x 8\ncolor = red\n",
         "zz_broken.ini"},
        {"missing SVG", "sprites/zz_broken.ini", "[spr_broken]\nsize = 8 x 8\nfile = gone.svg\n",
         "gone.svg"},
        {"malformed SVG", "sprites/zz_broken.ini", "[spr_broken]\nsize = 8 x 8\nfile = bad.svg\n",
         "bad.svg"},
        {"SVG cut off half-way", "sprites/zz_broken.ini",
         "[spr_broken]\nsize = 8 x 8\nfile = half.svg\n", "half.svg"},
        {"track without a fill", "sprites/zz_broken.ini",
         "[spr_broken]\nsize = 8 x 8\nfile = procentaj.svg\nunder = procentaj_track.svg\n",
         "zz_broken.ini"},
        {"missing track", "sprites/zz_broken.ini",
         "[spr_broken]\nsize = 8 x 8\nframes = 3\nfill = horizontal\nfile = procentaj.svg\n"
         "under = gone.svg\n",
         "gone.svg"},
        {"label size out of range", "sprites/zz_broken.ini",
         "[spr_broken]\nsize = 8 x 8\nlabel = X\nlabel_size = 500\n", "zz_broken.ini"},
        {"sound manifest", "sounds/zz_broken.ini", "[snd_broken]\nwave = kazoo\n", "zz_broken.ini"},
        {"a sound the game uses", "sounds/combat.ini", "; emptied\n", "sound snd_"},
        {"a font the game uses", "fonts.ini",
         "[fnt_hud]\nfile = /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf\nsize = 20\n",
         "fonts.ini: no font fnt_small"},
        {"a garbage sprite manifest", "sprites/screens.ini", "\x01\x02 not a manifest",
         "sprite spr_"},
        {"missing font", "fonts.ini", "[fnt_hud]\nfile = gone.ttf\nsize = 20\n" kOtherFonts,
         "gone.ttf"},
        {"malformed font", "fonts.ini", "[fnt_hud]\nfile = bad.ttf\nsize = 20\n" kOtherFonts,
         "bad.ttf"},
    };
    for (const Breakage& c : cases) {
        test::ScratchDir dir("assets");
        fs::path assets = dir.path / "assets";
        fs::copy(fs::path(SKIES_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
        dir.write("assets/sprites/bad.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" <<<");
        // Every tag so far complete, and a picture to draw, but no end.
        dir.write("assets/sprites/half.svg",
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 8\">"
                  "<rect width=\"8\" height=\"8\" fill=\"#c03030\"/><g>");
        dir.write("assets/bad.ttf", "this is no font");
        dir.write(std::string("assets/") + c.file, c.text);

        // SDL_image leaks a little when an SVG fails to parse, and the game
        // exits right after: leak checks (sanitizer builds) would only see that.
        RunResult r = run_game(dir, "--assets '" + assets.string() + "' --frames 5",
                               "ASAN_OPTIONS=detect_leaks=0");
        expect_one_line_refusal(r, c.what, c.named);
    }
}

// With the fonts before it already open: under the sanitizers, a font left
// open when the cache gives up shows as a leak report on stderr.
TEST(PlatformAssets, FontThatCannotLoadLeavesNoFontOpen) {
    test::ScratchDir dir("assets");
    fs::path assets = dir.path / "assets";
    fs::copy(fs::path(SKIES_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    dir.write("assets/bad.ttf", "this is no font");
    dir.write("assets/fonts.ini",
              "[fnt_hud]\nfile = /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf\nsize = 20\n"
              "[fnt_small]\nfile = /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf\n"
              "size = 13\n[fnt_tiny]\nfile = bad.ttf\nsize = 10\n");
    RunResult r = run_game(dir, "--assets '" + assets.string() + "' --frames 5");
    expect_one_line_refusal(r, "a font that cannot load", "bad.ttf");
}

// Files that are no files to read: the game neither waits on them nor eats
// the memory, and says which one in one line.
TEST(PlatformAssets, PipesDevicesAndHugeFilesAreRefusedInOneLine) {
    struct Case {
        const char* what;
        const char* file; // in the assets copy
        void (*make)(const fs::path&);
        const char* said;
    };
    const Case cases[] = {
        {"a picture that is a pipe", "sprites/zz.svg",
         [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "zz.svg: cannot read picture (not a regular file)"},
        {"a picture linked to /dev/zero", "sprites/zz.svg",
         [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "zz.svg: cannot read picture (not a regular file)"},
        {"a picture past its bound", "sprites/zz.svg",
         [](const fs::path& p) {
             std::ofstream(p) << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
             fs::resize_file(p, (16u << 20) + 1);
         },
         "zz.svg: cannot read picture (larger than 16 MB)"},
        {"a manifest that is a pipe", "sprites/zz.ini",
         [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "zz.ini: cannot read sprite manifest"},
    };
    for (const Case& c : cases) {
        test::ScratchDir dir("assets");
        fs::path assets = dir.path / "assets";
        fs::copy(fs::path(SKIES_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
        if (fs::path(c.file).extension() == ".svg")
            dir.write("assets/sprites/zz.ini", "[spr_zz]\nsize = 8 x 8\nfile = zz.svg\n");
        c.make(assets / c.file);
        RunResult r = run_game(dir, "--assets '" + assets.string() + "' --frames 5",
                               "ASAN_OPTIONS=detect_leaks=0");
        expect_one_line_refusal(r, c.what, c.said);
    }
}

// A save.ini that is a pipe or a link to /dev/zero: the game starts at once
// from the defaults and says so.
TEST(PlatformAssets, ASaveThatIsNoFileNeitherHangsNorFillsTheMemory) {
    struct Case {
        const char* what;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    };
    for (const Case& c : cases) {
        test::ScratchDir dir("assets");
        RunResult first = run_game(dir, "--frames 1"); // makes the save folder
        ASSERT_EQ(first.exit_code, 0) << first.err;
        fs::path folder;
        for (const auto& e : fs::recursive_directory_iterator(dir.path / "data"))
            if (e.is_directory() && fs::is_empty(e.path())) folder = e.path();
        ASSERT_FALSE(folder.empty());
        c.make(folder / "save.ini");
        RunResult r = run_game(dir, "--frames 20", "ASAN_OPTIONS=detect_leaks=0");
        EXPECT_EQ(r.exit_code, 0) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find("save.ini: cannot be read (not a regular file)"), std::string::npos)
            << c.what << ": " << r.err;
    }
}

TEST(PlatformAssets, UnbrokenCopyRunsAndSaysNothing) {
    test::ScratchDir dir("assets");
    fs::copy(fs::path(SKIES_SOURCE_DIR) / "assets", dir.path / "assets",
             fs::copy_options::recursive);
    // A sweep and a tune, so the sound device (a dummy one) gets both kinds.
    dir.write("assets/sounds/zz_tones.ini",
              "[snd_zz_sweep]\nwave = noise\nfreq = 900\nfreq_end = 60\nduration = 0.3\n"
              "[snd_zz_tune]\nwave = triangle\nnotes = C5/8 E5/8 G5/4 R/8\ntempo = 140\n");
    RunResult r = run_game(dir, "--assets '" + (dir.path / "assets").string() + "' --frames 5");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

} // namespace
