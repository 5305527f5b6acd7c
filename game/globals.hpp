#pragma once
// The few true globals of the game: the interstitial request flag, the banner
// ad-unit identifier, and the handles of the on-screen keys.

#include "runtime/input.hpp"

#include <string>

namespace rt {
class Engine;
}

namespace game {

struct Globals {
    double interLoading = 0;
    std::string bannerId;
    rt::VirtualKeyHandle Control;           // the plane's bomb key
    rt::VirtualKeyHandle Space, Shift, Alt; // the shop's keys: next, upgrade, back
};

Globals& globals(rt::Engine& e);

} // namespace game
