#pragma once
// Everything the game adds to an engine: the rooms in their order, the spawn
// schedules as timelines and the collision handlers. The sounds it may play
// are not among them: they are the sound manifests' names.

namespace rt {
class Engine;
}

namespace game {

inline constexpr int kRoomWidth = 512;
inline constexpr int kRoomHeight = 704;
inline constexpr int kRoomSpeed = 30;

void install(rt::Engine& e);

// Pieces of install() of its own (banners.hpp and shop.hpp declare the others).
void add_rooms(rt::Engine& e);
void add_stage_timelines(rt::Engine& e);
void add_combat_collisions(rt::Engine& e);

} // namespace game
