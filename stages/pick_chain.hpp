#pragma once
// A pick chain: 1-in-n tests tried in order, the first that comes true choosing
// its kind, and a fallback kind when none does. A chain whose last test has a
// die of 1 always ends in a test and has no fallback.

#include "stages/schedule.hpp"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace stages {

struct ChainTest {
    int die; // 1 in die
    Kind kind;
};

class PickChain {
  public:
    static constexpr std::size_t kMaxTests = 3;

    constexpr PickChain(std::string_view id, std::initializer_list<ChainTest> tests,
                        std::optional<Kind> fallback = std::nullopt)
        : id_(id), fallback_(fallback) {
        if (tests.size() == 0 || tests.size() > kMaxTests)
            throw std::invalid_argument("a chain holds 1 to 3 tests");
        for (ChainTest t : tests) {
            if (t.die < 1) throw std::invalid_argument("a die has at least one face");
            if (size_ > 0 && tests_[size_ - 1].die == 1)
                throw std::invalid_argument("a test after a certain one is never rolled");
            tests_[size_++] = t;
        }
        if (fallback_.has_value() == (tests_[size_ - 1].die == 1))
            throw std::invalid_argument("only a chain ending in a die of 1 goes without fallback");
    }

    constexpr std::string_view id() const { return id_; }
    constexpr std::span<const ChainTest> tests() const { return {tests_.data(), size_}; }
    constexpr std::optional<Kind> fallback() const { return fallback_; }

    // Rolls the tests in order with the spawner's dice; a die of 1 is not rolled.
    Kind roll(Spawner& dice) const;

  private:
    std::string_view id_;
    std::array<ChainTest, kMaxTests> tests_{};
    std::size_t size_ = 0;
    std::optional<Kind> fallback_;
};

} // namespace stages
