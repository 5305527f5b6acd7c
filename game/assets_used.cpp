#include "game/assets_used.hpp"

#include "runtime/sprite.hpp"

namespace game {

std::string first_missing_asset(const rt::SpriteBank& sprites,
                                const std::set<std::string>& sounds) {
    for (std::string_view name : kSpritesUsed)
        if (!sprites.find(std::string(name))) return "sprite " + std::string(name);
    for (std::string_view name : kSoundsUsed)
        if (!sounds.count(std::string(name))) return "sound " + std::string(name);
    return {};
}

} // namespace game
