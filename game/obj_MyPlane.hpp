#pragma once
#include "runtime/instance.hpp"

namespace game {

// The player's plane.
class obj_MyPlane : public rt::Instance {
    RT_OBJECT(obj_MyPlane, "spr_MyPlane")
};

} // namespace game
