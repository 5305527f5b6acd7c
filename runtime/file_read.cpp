#include "runtime/file_read.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace rt {

namespace {

std::string megabytes(std::size_t bytes) {
    return std::to_string(bytes >> 20) + " MB";
}

} // namespace

ReadResult read_regular_file(const std::filesystem::path& file, std::size_t cap) {
    // The type is checked before the open: the standard library's open of a
    // pipe waits for a writer that never comes.
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(file, ec);
    if (st.type() == std::filesystem::file_type::not_found) return {};
    if (ec) return {std::nullopt, ec.message()};
    if (st.type() != std::filesystem::file_type::regular)
        return {std::nullopt, "not a regular file"};
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return {std::nullopt, ec.message()};
    if (size > cap) return {std::nullopt, "larger than " + megabytes(cap)};

    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, errno ? std::strerror(errno) : "cannot open"};
    // Read at most one byte past the bound: the file may grow after its size was taken.
    std::string text;
    text.reserve(static_cast<std::size_t>(size));
    char chunk[1 << 16];
    while (text.size() <= cap) {
        in.read(chunk, static_cast<std::streamsize>(std::min(sizeof chunk, cap + 1 - text.size())));
        if (in.gcount() <= 0) break;
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return {std::nullopt, "read error"};
    if (text.size() > cap) return {std::nullopt, "larger than " + megabytes(cap)};
    return {std::move(text), {}};
}

} // namespace rt
