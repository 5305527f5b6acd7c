// Pieces for several voices: what the score says is what sounds, slices join
// exactly, a loop's tails wrap into its start, and a malformed score stops
// the game with one line naming the file, the section and the fault.
#include "platform_test_files.hpp"
#include "runtime/asset_error.hpp"
#include "runtime/score_stream.hpp"
#include "runtime/synth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRate = 8000;

const char* const kVoices = "[lead]\nwave = sine\nattack = 0.01\ndecay = 0\nsustain = 1\n"
                            "release = 0.2\nvolume = 0.5\n[drums]\nwave = drums\nvolume = 0.5\n";

std::shared_ptr<const rt::Score> score(const test::ScratchDir& dir, const std::string& head,
                                       const std::string& sections) {
    auto file = dir.write("snd_piece.ini", "[score]\n" + head + std::string(kVoices) + sections);
    return std::make_shared<const rt::Score>(rt::read_score_file(file, rt::kMaxSoundSeconds));
}

float peak(const std::vector<float>& s, double from, double to) {
    float p = 0;
    for (auto i = std::size_t(from * kRate); i < std::size_t(to * kRate) && i < s.size(); ++i)
        p = std::max(p, std::abs(s[i]));
    return p;
}

int crossings(const std::vector<float>& s, double from, double to) {
    int n = 0;
    for (auto i = std::size_t(from * kRate) + 1; i < std::size_t(to * kRate) && i < s.size(); ++i)
        n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

std::vector<float> whole(const std::shared_ptr<const rt::Score>& s) {
    rt::ScoreRender render(s, kRate);
    std::vector<float> out(render.size());
    render.render(0, out.size(), out.data());
    return out;
}

TEST(SynthScore, SectionsPlayInTheirOrderAtTheTempo) {
    test::ScratchDir dir("score");
    // 120 quarter notes a minute: a whole note is 2 s. B is a bar of A4 then a
    // bar of rest; A is a repeated pair of drum hits, the lead resting.
    auto s = score(dir, "tempo = 120\norder = B A\n",
                   "[section A]\ndrums = (K/4 R/4)x2 |\nlead = R/1\n"
                   "[section B]\nlead = A4/1 | R/1\n");
    EXPECT_DOUBLE_EQ(s->seconds(), 6);
    auto out = whole(s);
    // It ends as the last kick stops ringing, 0.32 s after it.
    ASSERT_EQ(out.size(), std::size_t(5.32 * kRate));
    EXPECT_NEAR(crossings(out, 0.1, 1.9), 2 * 440 * 1.8, 4);
    EXPECT_NEAR(peak(out, 0.5, 1.5), 0.5f, 0.01f);
    EXPECT_LT(peak(out, 2.3, 3.9), 0.001f); // released, then silent
    EXPECT_GT(peak(out, 4.0, 4.1), 0.2f);   // the first kick, at 4 s
    EXPECT_LT(peak(out, 4.6, 4.9), 0.001f);
    EXPECT_GT(peak(out, 5.0, 5.1), 0.2f); // the repeat's kick, at 5 s
}

TEST(SynthScore, SlicesJoinExactlyAndALoopWrapsItsTails) {
    test::ScratchDir dir("score-loop");
    // The last note's release runs past the end of the loop.
    auto s =
        score(dir, "tempo = 240\nloop = yes\norder = A\n",
              "[section A]\nlead = E4+B4/4 R/4 G4/4 C5/4\ndrums = K+H/8 S/8 (H/16)x4 R/4 O/4\n");
    rt::ScoreRender render(s, kRate);
    auto all = whole(s);
    ASSERT_EQ(all.size(), std::size_t(kRate)); // a loop is one pass long
    std::vector<float> sliced(all.size());
    for (std::size_t at = 0; at < sliced.size(); at += 777)
        render.render(at, std::min<std::size_t>(777, sliced.size() - at), sliced.data() + at);
    EXPECT_EQ(sliced, all);
    // C5's release sounds at the loop's start, before the first chord's attack.
    EXPECT_GT(peak(all, 0, 0.005), 0.05f);
    float seam = std::abs(all.front() - all.back());
    EXPECT_LT(seam, 0.2f);
    // Past the end, a render is silence.
    std::vector<float> after(10, 1.0f);
    render.render(all.size(), after.size(), after.data());
    EXPECT_EQ(peak(after, 0, 1), 0.0f);
}

// Read in chunks that fall anywhere against the loop's end, a stream is the
// whole rendering again and again; a piece played once ends after its tails.
TEST(SynthScore, AStreamIsTheWholeRenderingSampleForSampleAcrossTheLoop) {
    test::ScratchDir dir("score-stream");
    auto looped =
        score(dir, "tempo = 240\nloop = yes\norder = A\n",
              "[section A]\nlead = E4+B4/4 R/4 G4/4 C5/4\ndrums = K+H/8 S/8 (H/16)x4 R/4 O/4\n");
    auto render = std::make_shared<const rt::ScoreRender>(looped, kRate);
    const auto all = whole(looped);
    for (std::size_t chunk :
         {std::size_t(1), std::size_t(7), std::size_t(997), all.size() + 13, 3 * all.size() + 1}) {
        rt::ScoreStream stream(render, true);
        std::vector<float> got(2 * all.size() + 5000), expected(got.size());
        for (std::size_t at = 0; at < got.size(); at += chunk) {
            std::vector<float> part(chunk, 1.0f);
            ASSERT_EQ(stream.read(part.data(), chunk), chunk);
            std::copy_n(part.begin(), std::min(chunk, got.size() - at), got.begin() + at);
        }
        for (std::size_t i = 0; i < expected.size(); ++i)
            expected[i] = all[i % all.size()];
        EXPECT_EQ(got, expected) << "in chunks of " << chunk;
        EXPECT_FALSE(stream.ended());
    }

    auto once = score(dir, "tempo = 120\norder = A\n", "[section A]\nlead = A4/4 R/2 C5/4\n");
    const auto piece = whole(once);
    rt::ScoreStream stream(std::make_shared<const rt::ScoreRender>(once, kRate), false);
    std::vector<float> got, part(4099);
    std::size_t n = part.size();
    while (n == part.size()) {
        std::fill(part.begin(), part.end(), 1.0f);
        n = stream.read(part.data(), part.size());
        got.insert(got.end(), part.begin(), part.begin() + std::ptrdiff_t(n));
    }
    EXPECT_EQ(got, piece);
    EXPECT_TRUE(std::all_of(part.begin() + std::ptrdiff_t(n), part.end(),
                            [](float x) { return x == 0.0f; })); // silence after its end
    EXPECT_TRUE(stream.ended());
    EXPECT_EQ(stream.read(part.data(), 10), 0u);
}

TEST(SynthScore, MalformedScoreNamesFileSectionAndFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"order = A\n[section A]\nlead = C5/8 |\n", "bar line falls inside bar 1"},
        {"order = A\n[section A]\nlead = C5/1\ndrums = K/2\n", "drums lasts 0.5"},
        {"order = A\n[section A]\nbass = C2/1\n", "no voice named 'bass'"},
        {"order = A\n[section A]\nlead = (C5/8 D5/8\n", "'(' without ')'"},
        {"order = A\n[section A]\nlead = (C5/8)x0\n", ")xN"},
        {"order = A\n[section A]\nlead = C5/8)\n", "')' without '('"},
        {"order = A\n[section A]\ndrums = X/8\n", "bad note 'X/8'"},
        {"order = A\n[section A]\nlead = K/8\n", "bad note 'K/8'"},
        {"order = A B\n[section A]\nlead = C5/1\n", "no section 'B'"},
        {"order = A\ntempo = 0\n[section A]\nlead = C5/1\n", "tempo"},
        {"[section A]\nlead = C5/1\n", "order"},
        // The four minutes' cap: at 20 a minute a bar lasts 12 s.
        {"tempo = 20\norder = A A\n[section A]\nlead = (C5/1)x12\n", "lasts over 240 s"},
        {"tempo = 20\norder = A\n[section A]\nlead = ((C5/1)x64)x64\n", "too long"},
    };
    for (const auto& [body, fault] : cases) {
        test::ScratchDir dir("score-bad");
        auto file = dir.write("snd_piece.ini", "[score]\n" + std::string(body) + kVoices);
        try {
            rt::read_score_file(file, rt::kMaxSoundSeconds);
            ADD_FAILURE() << "accepted: " << body;
        } catch (const rt::AssetError& e) {
            std::string m = e.what();
            EXPECT_NE(m.find(file.string()), std::string::npos) << m;
            EXPECT_NE(m.find("snd_piece"), std::string::npos) << m;
            EXPECT_NE(m.find(fault), std::string::npos) << body << " gave: " << m;
        }
    }
}

TEST(SynthScore, GroupsNestUpTo64DeepAndADeeperLineIsRefusedNotACrash) {
    auto nested = [](int depth) {
        std::string line;
        for (int i = 0; i < depth; ++i)
            line += '(';
        line += "C5/8";
        for (int i = 0; i < depth; ++i)
            line += ")x1";
        return "[score]\norder = A\n[section A]\nlead = " + line + "\n" + kVoices;
    };
    EXPECT_EQ(rt::read_score_text(nested(64), "snd_deep.ini", rt::kMaxSoundSeconds).notes.size(),
              1u);
    for (int depth : {65, 100000}) {
        try {
            rt::read_score_text(nested(depth), "snd_deep.ini", rt::kMaxSoundSeconds);
            ADD_FAILURE() << "accepted " << depth << " deep";
        } catch (const rt::AssetError& e) {
            EXPECT_STREQ(
                e.what(),
                "snd_deep.ini: sound snd_deep: [section A]: lead: groups nest over 64 deep");
        }
    }
}

} // namespace
