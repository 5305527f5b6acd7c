/*
 * Reads sprite manifests into a bank of named sprites and works out what a given frame shows. A
 * file or a text becomes an IniFile, and load_ini turns each section into one checked Sprite,
 * handing the keys it does not know to the sprite's look. A fault throws in the middle of a load,
 * so sprites from earlier sections stay in the bank. A later sprite of the same name replaces an
 * earlier one.
 */
#include "runtime/sprite.hpp"

#include "runtime/ini.hpp"
#include "runtime/number_text.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace rt {

int Sprite::wrap_frame(double index) const {
    if (frames <= 0 || !std::isfinite(index)) return 0;
    // In reals: an index far past any integer still wraps.
    double i = std::fmod(std::floor(index), double(frames));
    // fmod keeps the sign of the index, so a negative one needs one more turn: with 4 frames, -1.5
    // floors to -2 and becomes 2.
    return static_cast<int>(i < 0 ? i + frames : i);
}

std::string Sprite::label_text(int frame) const {
    std::string out = look.label;
    const std::string number = std::to_string(frame);
    // The search goes on behind the digits just inserted, so frame 12 turns "%d of %d" into "12 of
    // 12".
    for (auto at = out.find("%d"); at != std::string::npos; at = out.find("%d", at + number.size()))
        out.replace(at, 2, number);
    return out;
}

double Sprite::fill_fraction(int frame) const {
    if (look.kind != FrameKind::fill) return -1;
    // With 5 frames, frame 2 gives 2 / 4 = 0.5. A single frame counts as full, which also avoids a
    // division by zero.
    return frames > 1 ? double(frame) / (frames - 1) : 1.0;
}

namespace {

// Splits "a, b x c" into numbers; any separator of space, comma or 'x'.
bool parse_numbers(const std::string& text, std::vector<double>& out) {
    out.clear();
    std::string cleaned = text;
    // Separators become spaces, so "32x16", "32 X 16" and "32, 16" all give the same two words.
    for (char& c : cleaned)
        if (c == ',' || c == 'x' || c == 'X') c = ' ';
    std::istringstream in(cleaned);
    std::string word;
    while (in >> word) {
        std::optional<double> v = text_to_real(word);
        // A NaN has to stop here, because a check such as n[2] < 0 would let it through.
        if (!v || !std::isfinite(*v)) return false;
        out.push_back(*v);
    }
    return true;
}

// Far above any picture a room of the game shows, and low enough that every
// frame of a sprite can be drawn into memory at start-up.
constexpr double kMaxSide = 4096;
constexpr double kMaxFrames = 1024;
// Two frames of 4096 x 4096 reach this exactly and still pass.
constexpr double kMaxPixels = 32.0 * 1024 * 1024; // width x height x frames

} // namespace

void SpriteBank::load_file(const std::filesystem::path& file) {
    load_ini(IniFile::load(file), file);
}

void SpriteBank::load_text(const std::string& text, const std::filesystem::path& file) {
    load_ini(IniFile::parse(text), file);
}

void SpriteBank::load_ini(const IniFile& ini, const std::filesystem::path& file) {
    if (!ini.loaded()) throw AssetError(file.string() + ": cannot read sprite manifest");
    for (const std::string& section : ini.sections()) {
        Sprite s;
        s.name = section;
        s.base_dir = file.parent_path();
        // Does not return: the exception leaves load_ini, so the code after a check can rely on
        // the value it tested.
        auto fail = [&](const std::string& what) {
            throw AssetError(file.string() + ": sprite " + section + ": " + what);
        };
        std::vector<double> n;
        bool collision = true;
        for (const auto& [key, value] : ini.entries(section)) {
            if (key == "size") {
                if (!parse_numbers(value, n) || n.size() != 2 || n[0] < 1 || n[1] < 1 ||
                    n[0] != std::floor(n[0]) || n[1] != std::floor(n[1]))
                    fail("size must be W x H, whole numbers of 1 or more");
                // Tested before the casts below, since converting a double beyond int's range is
                // undefined.
                if (n[0] > kMaxSide || n[1] > kMaxSide)
                    fail("size is larger than " + std::to_string(int(kMaxSide)) + " pixels a side");
                s.width = static_cast<int>(n[0]);
                s.height = static_cast<int>(n[1]);
            } else if (key == "origin") {
                if (!parse_numbers(value, n) || n.size() != 2) fail("origin must be X, Y");
                s.origin_x = n[0];
                s.origin_y = n[1];
            } else if (key == "bbox") {
                if (!parse_numbers(value, n) || n.size() != 4 || n[2] < 0 || n[3] < 0)
                    fail("bbox must be X, Y, W, H");
                s.bbox = {n[0], n[1], n[2], n[3]};
                s.has_bbox = true;
            } else if (key == "frames") {
                if (!parse_numbers(value, n) || n.size() != 1 || n[0] < 1 ||
                    n[0] != std::floor(n[0]))
                    fail("frames must be a whole number of 1 or more");
                if (n[0] > kMaxFrames)
                    fail("frames is more than " + std::to_string(int(kMaxFrames)));
                s.frames = static_cast<int>(n[0]);
            } else if (key == "collision") {
                collision = value != "no";
            } else if (std::string what = s.look.take(key, value, s.base_dir); !what.empty()) {
                fail(what);
            }
        }
        // Checks that span several keys wait until here, because a section may give its keys in
        // any order.
        if (std::string what = s.look.finish(); !what.empty()) fail(what);
        if (s.width <= 0) fail("size is missing");
        // Multiplied as doubles: the largest size and frame count allowed above would overflow an
        // int.
        if (double(s.width) * s.height * s.frames > kMaxPixels)
            fail("size x frames is more than " + std::to_string(int(kMaxPixels)) + " pixels");
        // Without a bbox key the box is the whole picture; collision = no still stores that
        // rectangle but leaves has_bbox false.
        if (!s.has_bbox) {
            s.bbox = {0, 0, double(s.width), double(s.height)};
            s.has_bbox = collision;
        }
        add(std::move(s));
    }
}

void SpriteBank::load_dir(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        throw AssetError(dir.string() + ": sprite folder not found");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".ini") files.push_back(entry.path());
    // A directory is listed in no fixed order, so without the sort a duplicate name could resolve
    // differently from one machine to the next.
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        load_file(f);
}

void SpriteBank::add(Sprite s) {
    // Copied out first: the right side of the assignment below runs before the left, so indexing
    // by s.name there would read a moved-from string.
    std::string name = s.name;
    // Each sprite has its own allocation, so pointers handed out by find, get and all survive
    // later additions, but replacing a name destroys the sprite they point to.
    sprites_[name] = std::make_unique<Sprite>(std::move(s));
}

const Sprite* SpriteBank::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second.get();
}

const Sprite& SpriteBank::get(const std::string& name) const {
    if (const Sprite* s = find(name)) return *s;
    throw std::logic_error("unknown sprite: " + name);
}

std::vector<const Sprite*> SpriteBank::all() const {
    std::vector<const Sprite*> out;
    for (const auto& [name, s] : sprites_)
        out.push_back(s.get());
    return out;
}

} // namespace rt
