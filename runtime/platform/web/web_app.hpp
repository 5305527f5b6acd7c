#pragma once
// The phone-browser platform: the canvas, touch and mouse as the pointer, the
// keys, WebAudio, localStorage, and a run loop on the browser's animation
// frames that keeps the game at its room speed and stops while the page is
// hidden.

#include "runtime/app_info.hpp"
#include "runtime/asset_files.hpp"
#include "runtime/engine.hpp"
#include "runtime/platform/web/web_audio.hpp"
#include "runtime/platform/web/web_renderer.hpp"
#include "runtime/platform/web/web_services.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace rt::web {

class WebApp {
  public:
    // Reads the sound and font manifests `assets` names; throws AssetError
    // naming a malformed one.
    WebApp(const AssetFiles& assets, const SpriteBank& sprites, const AppInfo& app);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    Platform platform(AdsService& ads);
    Storage& storage() { return storage_; }

    // Starts running `engine` on the page's animation frames and returns; the
    // engine must outlive the page.
    void run(Engine& engine);

    // For tests: called before each frame, after the input is fed.
    std::function<void(Engine&)> before_frame;
    // Milliseconds of the last frames run (logic and drawing), oldest first.
    std::vector<float> frame_times() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
    WebStorage storage_;
};

} // namespace rt::web
