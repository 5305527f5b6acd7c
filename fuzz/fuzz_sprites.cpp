// The sprite manifest: any text loads or stops with an asset error, and what
// loads stays within the limits the platforms draw from.
#include "runtime/sprite.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::SpriteBank bank;
    try {
        bank.load_text(std::string(reinterpret_cast<const char*>(data), size), "fuzz.ini");
    } catch (const rt::AssetError&) {
        return 0;
    }
    for (const rt::Sprite* s : bank.all()) {
        if (s->width < 1 || s->height < 1 || s->frames < 1) std::abort();
        if (double(s->width) * s->height * s->frames > 32.0 * 1024 * 1024) std::abort();
        int f = s->wrap_frame(1e18);
        if (f < 0 || f >= s->frames) std::abort();
    }
    return 0;
}
