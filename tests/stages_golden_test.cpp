// The schedule dump against its reviewed golden copies. After a deliberate
// change to a schedule, regenerate them with
//   build/tools/schedule_dump > tests/golden/schedules.txt
//   build/tools/schedule_dump --shapes > tests/golden/shapes.txt
//   build/tools/schedule_dump --chains > tests/golden/chains.txt
// and review the difference.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string tool_output(const std::string& arguments) {
    const std::string command = std::string(SKIES_TOOLS_DIR) + "/schedule_dump " + arguments;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where the two texts part, for a readable failure.
std::string first_difference(const std::string& got, const std::string& want) {
    std::istringstream a(got), b(want);
    std::string x, y;
    for (int line = 1;; ++line) {
        const bool more_a = static_cast<bool>(std::getline(a, x));
        const bool more_b = static_cast<bool>(std::getline(b, y));
        if (!more_a && !more_b) return "only in line endings";
        if (x != y || more_a != more_b)
            return "line " + std::to_string(line) + ": got \"" + (more_a ? x : "") +
                   "\", golden \"" + (more_b ? y : "") + "\"";
    }
}

TEST(ScheduleDump, MatchesItsGoldenCopies) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "schedules.txt"}, {"--shapes", "shapes.txt"}, {"--chains", "chains.txt"}};
    for (const auto& [arguments, golden] : cases) {
        const std::string got = tool_output(arguments);
        const std::string want =
            file_text(std::string(SKIES_SOURCE_DIR) + "/tests/golden/" + golden);
        ASSERT_FALSE(want.empty()) << golden;
        EXPECT_TRUE(got == want) << golden << ", " << first_difference(got, want);
    }
}

} // namespace
