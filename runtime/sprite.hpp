#pragma once
// Sprites as data: size, origin, collision box and frame count come from the
// sprite manifests, so the headless engine needs no pictures. What a picture
// looks like (its file, a text label per frame, a fill fraction) is read with
// them, for the platform that draws it.

#include "runtime/asset_error.hpp"
#include "runtime/sprite_look.hpp"
#include "runtime/types.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt {

class IniFile;

struct Sprite {
    std::string name;
    int width = 0, height = 0;
    double origin_x = 0, origin_y = 0;
    // Collision box in sprite pixels, relative to the sprite's top-left corner.
    Rect bbox;
    bool has_bbox = false;
    int frames = 1;
    SpriteLook look;
    std::filesystem::path base_dir; // folder its files are relative to

    // A frame index reduced into [0, frames): a frame out of range never fails.
    int wrap_frame(double index) const;
    // What a frame shows besides its picture: a `label` with each %d as the
    // frame number ("" for a sprite without one), and for a `fill` sprite the
    // part of its width drawn (frame 0 empty, the last frame full; -1 when the
    // sprite is not a fill).
    std::string label_text(int frame) const;
    double fill_fraction(int frame) const;
};

class SpriteBank {
  public:
    // Reads one manifest file: one section per sprite with the keys
    //   size = W x H   origin = X, Y   bbox = X, Y, W, H   frames = N
    //   collision = no (no box)
    // plus the look's keys (sprite_look.hpp). Throws AssetError naming the
    // file, the sprite and the key at fault.
    void load_file(const std::filesystem::path& file);
    // The same for a manifest's text, as if read from `file`.
    void load_text(const std::string& text, const std::filesystem::path& file);
    // Reads every *.ini in a folder, in name order.
    void load_dir(const std::filesystem::path& dir);
    void add(Sprite s);

    const Sprite* find(const std::string& name) const;
    const Sprite& get(const std::string& name) const; // throws on an unknown name
    std::vector<const Sprite*> all() const;

  private:
    void load_ini(const IniFile& ini, const std::filesystem::path& file);

    std::map<std::string, std::unique_ptr<Sprite>> sprites_;
};

} // namespace rt
