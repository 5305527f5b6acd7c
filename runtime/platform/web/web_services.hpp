#pragma once
// What the browser gives the game besides drawing, sound and input: web pages
// opened in a new tab, the player's files in localStorage, and the operating
// system's type read from the browser.

#include "runtime/platform.hpp"

namespace rt::web {

class WebUrls : public UrlOpener {
  public:
    // http and https only, in a new tab that cannot reach back to the game;
    // false when the browser opened none (a blocked pop-up).
    bool open_url(const std::string& url) override;
};

// localStorage, one item per file under the file's own name. One setItem
// replaces an item whole, so a write is atomic as it stands.
class WebStorage : public Storage {
  public:
    // A storage that refuses the read (the page may not use it) makes the
    // file unreadable. The write goes ahead: such a storage refuses it too.
    ReadResult read(const std::string& name) override;
    std::string write_atomically(const std::string& name, const std::string& contents) override;
};

OsType browser_os();

} // namespace rt::web
