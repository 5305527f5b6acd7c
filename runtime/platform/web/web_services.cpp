#include "runtime/platform/web/web_services.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace rt::web {

namespace {

using JsText = std::unique_ptr<char, decltype(&std::free)>;

// clang-format off
EM_JS(void, js_open_url, (const char* url), { SkiesWeb.openUrl(UTF8ToString(url)); });
// Texts returned from the page are malloc'ed here and freed by the caller.
EM_JS(char*, js_storage_read, (const char* name), {
    var v = SkiesWeb.storage.read(UTF8ToString(name));
    return v === null ? 0 : allocateUTF8(v);
});
EM_JS(char*, js_storage_write, (const char* name, const char* contents), {
    return allocateUTF8(SkiesWeb.storage.write(UTF8ToString(name), UTF8ToString(contents)));
});
EM_JS(char*, js_os_type, (), { return allocateUTF8(SkiesWeb.osType()); });
// clang-format on

} // namespace

bool WebUrls::open_url(const std::string& url) {
    if (!is_web_url(url)) return false;
    js_open_url(url.c_str());
    return true;
}

std::optional<std::string> WebStorage::read(const std::string& name) {
    JsText v(js_storage_read(name.c_str()), std::free);
    if (!v) return std::nullopt;
    return std::string(v.get());
}

std::string WebStorage::write_atomically(const std::string& name, const std::string& contents) {
    JsText err(js_storage_write(name.c_str(), contents.c_str()), std::free);
    return err ? std::string(err.get()) : std::string("cannot reach the storage");
}

OsType browser_os() {
    JsText v(js_os_type(), std::free);
    std::string name = v ? v.get() : "";
    if (name == "android") return OsType::android;
    if (name == "ios") return OsType::ios;
    return OsType::other;
}

} // namespace rt::web
