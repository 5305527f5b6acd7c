#pragma once
// A Spawner for the schedule tests: a 512 x 704 room, dice that always or
// never come true or come from a seeded generator, and a record of every
// creation with the x range that was asked for it.

#include "stages/kind.hpp"
#include "stages/moment.hpp"
#include "stages/schedule.hpp"

#include <optional>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

namespace stages {

// Kinds by short name in failure messages.
inline void PrintTo(Kind kind, std::ostream* out) {
    *out << short_name(kind);
}

} // namespace stages

namespace stages::test {

enum class Dice { always, never, seeded };

struct Created {
    Kind kind;
    double x;
    double y;
    std::optional<std::pair<double, double>> x_range; // none for a formation member
};

struct BannerCreated {
    Banner banner;
    double x;
    double y;
    friend bool operator==(const BannerCreated&, const BannerCreated&) = default;
};

class RecordingSpawner : public Spawner {
  public:
    static constexpr double kWidth = 512;
    static constexpr double kHeight = 704;

    explicit RecordingSpawner(Dice dice = Dice::seeded, unsigned seed = 1)
        : dice_(dice), random_(seed) {}

    double room_width() const override { return kWidth; }
    double room_height() const override { return kHeight; }

    double random_x(double lo, double hi) override {
        x_range_ = {lo, hi};
        return std::uniform_real_distribution<double>(lo, hi)(random_);
    }

    bool one_in(int n) override {
        dice_rolled.push_back(n);
        switch (dice_) {
        case Dice::always:
            return true;
        case Dice::never:
            return n == 1;
        case Dice::seeded:
            break;
        }
        return std::uniform_int_distribution<int>(1, n)(random_) == 1;
    }

    void create(Kind kind, double x, double y) override {
        created.push_back({kind, x, y, x_range_});
        x_range_.reset();
    }

    void create_banner(Banner banner, double x, double y) override {
        banners.push_back({banner, x, y});
    }

    std::vector<Created> created;
    std::vector<BannerCreated> banners;
    std::vector<int> dice_rolled;

  private:
    Dice dice_;
    std::mt19937 random_;
    std::optional<std::pair<double, double>> x_range_;
};

} // namespace stages::test
