/*
 * Converts doubles to text and back, with the library's charconv where the feature macro is
 * defined and with snprintf and strtod otherwise. The fallback is compiled in both cases, so it
 * can be called beside the other. Its reader screens the text first, because strtod accepts more
 * forms than from_chars.
 */
#include "runtime/number_text.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace rt {

namespace number_text_fallback {

std::string real_to_text(double value) {
    char buf[40];
    // Below 2^53 every whole number is exact, and %.0f writes it plainly.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 0x1p53) {
        // The loop below would write 100000 as 1e+05, since one digit already reads back.
        std::snprintf(buf, sizeof buf, "%.0f", value);
        return buf;
    }
    // Tries ever more digits until the text reads back: 0.1 stops at 1, a third at 16. 17 are
    // enough for any double. NaN never equals itself, so non-finite values leave on the first
    // pass.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, value);
        if (!std::isfinite(value) || std::strtod(buf, nullptr) == value) break;
    }
    return buf;
}

std::optional<double> text_to_real(std::string_view text) {
    if (text.empty() || text.size() > 400) return std::nullopt;
    std::string_view digits = text.front() == '-' ? text.substr(1) : text;
    if (digits.empty() || digits.front() == '+' || digits.front() == '-') return std::nullopt;
    unsigned char first = static_cast<unsigned char>(digits.front());
    // Letters pass so that inf and nan reach strtod; a leading space or plus stops here.
    if (!std::isdigit(first) && first != '.' && !std::isalpha(first)) return std::nullopt;
    if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        return std::nullopt;
    std::string copy(text); // strtod needs the terminator
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(copy.c_str(), &end);
    // strtod stops at the first character it can't use, so 12abc ends early and is refused.
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    // Past the largest value, or below the smallest one above 0; a subnormal
    // result is a value all the same.
    if (errno == ERANGE && (std::isinf(v) || v == 0)) return std::nullopt;
    return v;
}

} // namespace number_text_fallback

#if defined(__cpp_lib_to_chars)

std::string real_to_text(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::optional<double> text_to_real(std::string_view text) {
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

#else

std::string real_to_text(double value) {
    return number_text_fallback::real_to_text(value);
}

std::optional<double> text_to_real(std::string_view text) {
    return number_text_fallback::text_to_real(text);
}

#endif

} // namespace rt
