#pragma once
// The shop's goods and the selection light. An item's frame is its state:
// which upgrade it offers, or that it is owned or full.

#include "runtime/instance.hpp"

#include <optional>

namespace game {

class obj_control;

// The pilot level an offer needs: at least `level`, or above it.
struct PilotGate {
    double level = 0;
    bool above = false;
    bool met(double pilot) const { return above ? pilot > level : pilot >= level; }
};

// What an item sells at its current frame. A purchase needs a score above the
// price and a pilot level the gate lets through.
struct Offer {
    double price = 0;
    std::optional<PilotGate> gate;
};

// What the three kinds of goods share: a press selects the item; its price,
// its pilot-level need and its badge are drawn over its picture, each showing
// whether the upgrade key would buy it now.
class ShopItem : public rt::Instance {
  public:
    void on_create() override { image_speed = 0; }
    void on_touch_press() override;
    void on_draw(rt::Renderer& r) override;
    // What a purchase would sell now; none when owned, full or gone.
    virtual std::optional<Offer> offer() const = 0;
    // Gives what was paid for.
    virtual void deliver(obj_control& c) = 0;
    // Shown in place of a price once nothing is left to pay for; null if never.
    virtual const char* paid_text() const { return nullptr; }
};

// Hit points (viata 0) or bombs (viata 1) for the next stage.
class obj_skils : public ShopItem {
    RT_OBJECT(obj_skils, "spr_skils")
  public:
    static constexpr int kFullHp = 0;
    static constexpr int kFullBombs = 7;
    double viata = 0;
    void on_create() override;
    void on_step() override;
    std::optional<Offer> offer() const override;
    void deliver(obj_control& c) override;
    const char* paid_text() const override;
};

// Weapon level k at frame k; owned at frame 20 + k.
class obj_weapon : public ShopItem {
    RT_OBJECT(obj_weapon, "spr_weapon")
  public:
    static constexpr int kOwned = 20;
    void on_step() override;
    std::optional<Offer> offer() const override;
    void deliver(obj_control& c) override;
    const char* paid_text() const override;
};

// Plane 2 at frame 1, plane 3 at frame 2; gone once that plane or a better one is flown.
class obj_ships : public ShopItem {
    RT_OBJECT(obj_ships, "spr_ships")
  public:
    void on_step() override;
    std::optional<Offer> offer() const override;
    void deliver(obj_control& c) override;
};

// The selection light; at most one exists.
class obj_lumina : public rt::Instance {
    RT_OBJECT(obj_lumina, "spr_lumina")
  public:
    void on_create() override { depth = -1; }
};

// The shop's three on-screen keys, held by the HUD while it stands in the
// shop: next (space) and back (alt) save and leave, for the stage or the main
// menu; upgrade (shift) buys or takes up whatever the light is on.
namespace shop_keys {
void add(rt::Engine& e); // never a second set
void remove(rt::Engine& e);
void press(rt::Engine& e, rt::Key key);
void release(rt::Engine& e, rt::Key key);
void draw(rt::Engine& e, rt::Renderer& r);
} // namespace shop_keys

// The shop's contacts, for install().
void add_shop_collisions(rt::Engine& e);

} // namespace game
