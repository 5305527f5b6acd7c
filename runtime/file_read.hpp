#pragma once
// Reading a file from outside the game (the save, the settings, a manifest, a
// picture) whole: only a regular file, and only up to a bound far above any
// real one, so a pipe, a device or a runaway file can neither hang the start
// nor eat the memory.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace rt {

// Bounds for the files the game reads.
inline constexpr std::size_t kTextFileCap = std::size_t{1} << 20;     // save, settings, manifests
inline constexpr std::size_t kPictureFileCap = std::size_t{16} << 20; // one SVG picture

// What a read found: the contents, nothing at all, or a file that is there
// but cannot be read (and why).
struct ReadResult {
    std::optional<std::string> text;
    std::string error; // empty unless the file exists and cannot be read

    bool missing() const { return !text && error.empty(); }
    bool unreadable() const { return !error.empty(); }
};

// The whole of `file` when it is a regular file (a link to one counts) of at
// most `cap` bytes; missing when nothing is there.
ReadResult read_regular_file(const std::filesystem::path& file, std::size_t cap);

} // namespace rt
