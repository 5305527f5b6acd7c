#include "game/obj_gameO.hpp"

namespace game {
void obj_gameO::on_create() {}
void obj_gameO::on_alarm(int) {}
} // namespace game
