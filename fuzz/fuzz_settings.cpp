// The settings file: whatever its text, the reader keeps only keys the game
// knows, each valid by its rule, and tells what it dropped in one line each.
#include "game/settings.hpp"
#include "runtime/settings.hpp"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ostringstream log;
    auto values = rt::read_settings(std::string(reinterpret_cast<const char*>(data), size),
                                    game::settings::kRules, "settings.ini", log);
    for (const auto& [key, value] : values) {
        bool known = false;
        for (const rt::SettingRule& rule : game::settings::kRules)
            if (key == rule.name) known = rule.valid(value);
        if (!known) std::abort();
    }
    return 0;
}
