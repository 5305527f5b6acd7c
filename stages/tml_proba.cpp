#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

// Its enemies may stand anywhere across the room, but for the first Enemy3.
std::vector<Moment> moments() {
    return std::vector<Moment>{
        PickMoment{&pick_5e3_3e2_e4, XSpan::room_width, Kind::e3},
        PickMoment{&pick_5e3_3e2_e4, XSpan::room_width},
        PickMoment{&pick_5e3_3e2_e4, XSpan::room_width},
    };
}

const TrialSchedule tml_proba{"tml_proba", std::nullopt, moments};

} // namespace
} // namespace stages
