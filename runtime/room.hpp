#pragma once
#include "runtime/instance.hpp"

#include <functional>
#include <string>
#include <vector>

namespace rt {

// An instance placed in a room by its definition, with optional set-up code
// that runs right after the instance's create event and may override it.
struct Placement {
    const TypeInfo* type = nullptr;
    std::function<Instance&(Engine&, double, double)> make;
    double x = 0, y = 0;
    std::function<void(Instance&)> setup;
};

struct RoomDef {
    std::string name;
    int width = 0, height = 0; // the game gives every room its size and speed
    int speed = 0;             // frames per second
    Color background{0, 0, 0, 255};
    std::string background_sprite; // tiled over the room when set
    double background_vspeed = 0;  // pixels per frame the tiling scrolls down
    struct Decal {
        std::string sprite;
        double x, y;
    };
    std::vector<Decal> decals; // still pictures drawn over the background
    std::vector<Placement> instances;
    std::function<void(Engine&)> creation_code; // after the placed instances
    // What a renderer makes ahead: the pictures the room draws besides its
    // background, decals and placed instances' sprites (those of instances
    // made later, and those drawn by code), and the rooms it can lead to.
    std::vector<std::string> pictures;
    std::vector<std::string> leads_to;

    template <class T> RoomDef& place(double px, double py, std::function<void(T&)> setup = {});
};

// A timeline: moments at frame offsets from its start (1 or more, increasing),
// each run on the instance the timeline was started on.
struct Timeline {
    struct Moment {
        long time;
        std::function<void(Instance&)> action;
    };
    std::string name;
    std::vector<Moment> moments;
};

} // namespace rt
