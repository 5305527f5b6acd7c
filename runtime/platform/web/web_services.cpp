/*
 * Passes links, files and the system type to and from page functions; where one hands back a C
 * string, JsText owns it and frees it on every return, early or not.
 */
#include "runtime/platform/web/web_services.hpp"

#include "runtime/platform/web/skies_web.hpp"

#include <cstdlib>
#include <memory>

namespace rt::web {

namespace {

using JsText = std::unique_ptr<char, decltype(&std::free)>;

} // namespace

bool WebUrls::open_url(const std::string& url) {
    return is_web_url(url) && page_open_url(url.c_str()) != 0;
}

ReadResult WebStorage::read(const std::string& name) {
    int size = 0, refused = 0;
    JsText v(page_storage_read(name.c_str(), &size, &refused), std::free);
    if (!v) return {};
    // The length comes from the page, not from a terminator, so a zero byte inside the text is
    // kept. On a refusal this same text is the error.
    std::string text(v.get(), static_cast<std::size_t>(size));
    if (refused) return {std::nullopt, text};
    // The desktop's bound on the same text, so both load the same progress.
    if (text.size() > kTextFileCap) return {std::nullopt, "larger than 1 MB"};
    return {std::move(text), {}};
}

std::string WebStorage::write_atomically(const std::string& name, const std::string& contents) {
    JsText err(page_storage_write(name.c_str(), contents.data(), static_cast<int>(contents.size())),
               std::free);
    // Only a null pointer gets the fixed message; other text goes back as the page gave it.
    return err ? std::string(err.get()) : std::string("cannot reach the storage");
}

OsType browser_os() {
    JsText v(page_os_type(), std::free);
    std::string name = v ? v.get() : "";
    if (name == "android") return OsType::android;
    if (name == "ios") return OsType::ios;
    return OsType::other;
}

} // namespace rt::web
