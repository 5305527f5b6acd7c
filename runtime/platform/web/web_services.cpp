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
// A stored item comes over as UTF-8 by its length, so a NUL in it is kept, and
// the browser's encoder makes a lone surrogate one U+FFFD, not a pair with the
// character after it. `refused` is set when the text is why the storage
// refused the read.
EM_JS(char*, js_storage_read, (const char* name, int* size, int* refused), {
    var got = SkiesWeb.storage.read(UTF8ToString(name));
    var text = got.error !== undefined ? got.error : got.text;
    HEAP32[refused >> 2] = got.error !== undefined ? 1 : 0;
    if (text === null) return 0;
    var bytes = new TextEncoder().encode(text);
    var p = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, p);
    HEAP32[size >> 2] = bytes.length;
    return p;
});
EM_JS(char*, js_storage_write, (const char* name, const char* contents, int size), {
    var text = new TextDecoder().decode(HEAPU8.subarray(contents, contents + size));
    return allocateUTF8(SkiesWeb.storage.write(UTF8ToString(name), text));
});
EM_JS(char*, js_os_type, (), { return allocateUTF8(SkiesWeb.osType()); });
// clang-format on

} // namespace

bool WebUrls::open_url(const std::string& url) {
    if (!is_web_url(url)) return false;
    js_open_url(url.c_str());
    return true;
}

ReadResult WebStorage::read(const std::string& name) {
    int size = 0, refused = 0;
    JsText v(js_storage_read(name.c_str(), &size, &refused), std::free);
    if (!v) return {};
    std::string text(v.get(), static_cast<std::size_t>(size));
    if (refused) return {std::nullopt, text};
    // The desktop's bound on the same text, so both load the same progress.
    if (text.size() > kTextFileCap) return {std::nullopt, "larger than 1 MB"};
    return {std::move(text), {}};
}

std::string WebStorage::write_atomically(const std::string& name, const std::string& contents) {
    JsText err(js_storage_write(name.c_str(), contents.data(), static_cast<int>(contents.size())),
               std::free);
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
