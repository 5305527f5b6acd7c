#pragma once
// What the page lets its tests and benchmark see and do. The state is
// read-only and always there; the page passes the driving calls on only
// when it is opened for a test.

#include "runtime/engine.hpp"
#include "runtime/platform/web/web_app.hpp"

#include <filesystem>

namespace web {

void install_test_hooks(rt::Engine& e, rt::web::WebApp& app, const rt::SpriteBank& sprites,
                        const std::filesystem::path& assets);

} // namespace web
