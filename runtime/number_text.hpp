#pragma once
// Real numbers as text and back, exactly: the text of a value reads back as
// the same value. std::to_chars and std::from_chars do this where the standard
// library has them for floating point; the browser build's library does not,
// so a fallback on the C library stands in, and is tested against them.

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The shortest text that reads back as exactly `value` (whole numbers without
// an exponent or a point).
std::string real_to_text(double value);
// The whole of `text` as a number, accepting what std::from_chars accepts:
// no leading space or '+', no hexadecimal; nothing for a value out of range.
std::optional<double> text_to_real(std::string_view text);

namespace number_text_fallback {
std::string real_to_text(double value);
std::optional<double> text_to_real(std::string_view text);
} // namespace number_text_fallback

} // namespace rt
