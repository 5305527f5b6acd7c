// The floating-point text fallback must agree with the standard library's
// to_chars/from_chars wherever a reader could tell them apart.
#include "runtime/number_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

namespace fb = rt::number_text_fallback;

// from_chars stops at the first character it cannot use, so "1.2.3" would pass as 1.2 if the end
// were not checked. Out-of-range input such as "1e999" sets an error and gives nullopt.
std::optional<double> std_parse(const std::string& text) {
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

TEST(NumberTextFallback, RoundTripsExactly) {
    std::vector<double> values = {
        0.0,    -0.0,      0.5,    1.0 / 3, 0.1,   1e-300, 5e-324,
        1e22,   1.5e300,   123.25, -7.875,  1e100, 2.5e-7, std::numeric_limits<double>::max(),
        0x1p53, 0x1p53 + 2};
    // The fixed seed gives the same values on every run.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 2000; ++i) {
        std::uint64_t bits = rng();
        double v = 0;
        // Random bit patterns reach every range of exponents; those that form an infinity or a NaN
        // are left out.
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
    }
    for (double v : values) {
        std::string text = fb::real_to_text(v);
        std::optional<double> back = fb::text_to_real(text);
        ASSERT_TRUE(back) << text;
        // -0.0 == 0.0 is true, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(*back), std::signbit(v)) << text;
        EXPECT_EQ(*back, v) << text;
        // The longest shortest form has 24 characters, as in "-1.7976931348623157e+308".
        EXPECT_LE(text.size(), 24u) << text;
    }
}

TEST(NumberTextFallback, WritesWholeNumbersAndShortFractionsAsTheStandardDoes) {
    for (double v : {0.0, 1.0, 100.0, -42.0, 4500.0, 123456789.0, 0.5, 0.25, 123.25, -7.875}) {
        char buf[64];
        // to_chars writes no terminating NUL, so the string is built up to end.
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        EXPECT_EQ(fb::real_to_text(v), std::string(buf, end));
    }
}

TEST(NumberTextFallback, AcceptsAndRejectsWhatFromCharsDoes) {
    for (std::string text :
         {"0",     "12",     "-3.5",   ".5", "5.",  "1e5",  "1E-3", "inf", "-inf",
          "",      " 1",     "1 ",     "+1", "--1", "0x10", "1e",   "abc", "1.2.3",
          "1e999", "1e-400", "4e-320", "-",  "e5",  "- 1",  "1,5"}) {
        std::optional<double> want = std_parse(text);
        std::optional<double> got = fb::text_to_real(text);
        // Stops here on a mismatch, so that got holds a value whenever want does.
        ASSERT_EQ(got.has_value(), want.has_value()) << '"' << text << '"';
        if (want) {
            EXPECT_EQ(*got, *want) << text;
        }
    }
}

} // namespace
