/*
 * Looks up event values without inserting missing keys, and judges web addresses by prefix and
 * characters alone.
 */
#include "runtime/platform.hpp"

namespace rt {

const AsyncValue& AsyncEvent::get(const std::string& key) const {
    // Static, so the reference returned for a missing key outlives the call.
    static const AsyncValue none;
    auto it = values.find(key);
    return it == values.end() ? none : it->second;
}

bool is_web_url(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    std::size_t after = starts("https://") ? 8 : starts("http://") ? 7 : 0;
    if (after == 0 || url.size() <= after) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 127) return false;
    return true;
}

} // namespace rt
