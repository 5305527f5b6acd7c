#pragma once
// What the browser tests' module lets the tests and the benchmark see and do:
// the game's state, and calls that drive it. The players' module has none.

#include "game/boot.hpp"
#include "runtime/engine.hpp"
#include "runtime/platform/web/web_app.hpp"

namespace web {

void install_test_hooks(rt::Engine& e, rt::web::WebApp& app, const game::Assets& assets);

} // namespace web
