#pragma once
// The engine: instances and their events, the frame loop, rooms, timelines,
// collisions, input, random numbers and the score. One frame runs the phases
// of FramePhase in order, each for all instances in creation order.

#include "runtime/input.hpp"
#include "runtime/instance.hpp"
#include "runtime/platform.hpp"
#include "runtime/room.hpp"
#include "runtime/sprite.hpp"

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

// The phases of one frame, in the order they run; none outside a frame.
enum class FramePhase {
    none,
    async,     // asynchronous service events
    timelines, // timeline moments due
    alarms,
    keys, // on-screen and physical keys
    touches,
    step, // an instance made before this phase steps and moves this frame
    motion,
    outside, // leaving the room
    collisions,
    animation,
    draw, // the room, then the GUI layer
    end,  // destroyed instances freed, then a requested room change
};

class Engine {
  public:
    Engine(Platform platform, const SpriteBank& sprites);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- set-up ------------------------------------------------------------
    // Throws std::logic_error for a second room of one name, or a room
    // without its size or speed.
    int add_room(RoomDef room);
    void add_timeline(int number, Timeline timeline);
    // Sound names the game may play; when set, an unknown name is an error.
    void set_known_sounds(std::set<std::string> names) { known_sounds_ = std::move(names); }

    // Handler run when an instance of A (or a type colliding as A) touches one
    // of B. Both sides' handlers run for a contact, each in its own turn.
    template <class A, class B> void on_collision(std::function<void(A&, B&)> handler);

    // Enters room 0 (creation events, set-up code), then the game-start event.
    void start();
    // Runs one frame.
    void frame();
    bool running() const { return running_; }
    std::uint64_t frame_number() const { return frame_; }
    // The frame an alarm set now must not be counted down in: this one while
    // its alarms have not all run yet, so an alarm set to n always fires n
    // frames later; 0 (no frame) otherwise.
    std::uint64_t alarm_hold_frame() const {
        return phase_ >= FramePhase::async && phase_ <= FramePhase::alarms ? frame_ : 0;
    }

    // ---- instances -------------------------------------------------------
    template <class T> T& create(double px, double py);
    // Turns `inst` into a T at the same place: same handle and creation order,
    // T's create event runs, the old alarms and timeline are dropped.
    template <class T> T& change(Instance& inst);
    Instance* get(Handle h) const;
    template <class T> T* get(Handle h) const;
    template <class T> T* first() const;
    template <class T> int count() const;
    template <class T, class F> void each(F&& fn);
    template <class T> void destroy_all();
    // The same as collisions see types: T itself and every type that collides
    // as T (TypeInfo::collides_as), in creation order.
    template <class T> int count_as() const;
    template <class T, class F> void each_as(F&& fn);
    int instance_count() const;
    // Every live instance, in creation order.
    template <class F> void each_instance(F&& fn) const;

    // ---- rooms -----------------------------------------------------------
    // Requests take effect at the end of the frame; the last request wins.
    void goto_room(const std::string& name);
    void goto_room(int index);
    void goto_next_room();
    void end_game() { end_requested_ = true; }
    const std::string& room_name() const { return room().name; }
    int room_index() const { return room_; }
    int room_width() const { return room().width; }
    int room_height() const { return room().height; }
    int room_speed() const { return room().speed; }
    int room_count() const { return static_cast<int>(rooms_.size()); }
    const RoomDef& room_def(int index) const;
    int room_by_name(const std::string& name) const; // throws on an unknown name
    // The pictures a room draws as its definition names them: its background,
    // decals, placed instances' sprites and `pictures`, each once.
    std::vector<const Sprite*> room_pictures(int index) const;

    // ---- timelines -------------------------------------------------------
    void start_timeline(Instance& on, int number, long position = 0, bool loop = false);
    void stop_timeline(Instance& on);
    bool timeline_running(const Instance& on) const { return on.timeline_ >= 0; }
    bool has_timeline(int number) const { return timelines_.count(number) != 0; }

    // ---- services --------------------------------------------------------
    Input& input() { return input_; }
    const SpriteBank& sprites() const { return sprites_; }
    const Sprite& sprite(const std::string& name) const { return sprites_.get(name); }
    Renderer& renderer() { return *platform_.renderer; }
    AdsService& ads() { return *platform_.ads; }
    UrlOpener& urls() { return *platform_.urls; }
    Storage& storage() { return *platform_.storage; }
    OsType os_type() const { return platform_.os; }
    void play_sound(const std::string& name);
    void loop_sound(const std::string& name);
    void stop_sound(const std::string& name);
    void post_async(AsyncEvent event) { async_queue_.push_back(std::move(event)); }

    // Random numbers from one seeded generator.
    void seed(std::uint64_t s) { rng_.seed(s); }
    double random_real(double lo, double hi); // uniform in [lo, hi)
    bool one_in(int n);                       // true with probability 1/n

    double score = 0; // the one global score

    // Settings read at start (ad-unit identifiers, store links, ...).
    void set_settings(std::map<std::string, std::string> s) { settings_ = std::move(s); }
    std::string setting(const std::string& key, const std::string& fallback = "") const;

    // One object of game-wide values the game defines; made on first use.
    template <class T> T& globals();

  private:
    struct CollisionRule {
        const TypeInfo* self;
        const TypeInfo* other;
        std::function<void(Instance&, Instance&)> run;
    };

    const RoomDef& room() const { return rooms_.at(static_cast<std::size_t>(room_)); }
    Instance& adopt(std::unique_ptr<Instance> inst, double px, double py);
    void index_add(Instance* inst);
    void index_remove(Instance* inst);
    bool steps_this_frame(const Instance& inst) const;
    void enter_room(int index, bool first);
    void prepare_pictures();
    void run_async();
    void run_timelines();
    void run_alarms();
    void run_keys();
    void run_touches();
    void run_steps();
    void run_motion();
    void run_outside();
    void run_collisions();
    void run_animation();
    void run_draw();
    void end_of_frame();

    Platform platform_;
    const SpriteBank& sprites_;
    std::vector<RoomDef> rooms_;
    std::map<int, Timeline> timelines_;
    std::vector<CollisionRule> collisions_;
    struct CollisionScratch { // reused from frame to frame
        std::vector<Box> boxes;
        std::vector<char> has_box;
        std::vector<std::vector<std::vector<std::size_t>>> grids; // rule, cell
        std::vector<std::uint32_t> seen;
        std::vector<std::size_t> hits;
    } collision_scratch_;
    std::set<std::string> known_sounds_;
    std::map<std::string, std::string> settings_;
    std::any globals_;

    std::vector<std::unique_ptr<Instance>> instances_; // creation order
    std::vector<std::unique_ptr<Instance>> graveyard_; // freed at end of frame
    std::unordered_map<InstanceId, Instance*> by_id_;
    std::unordered_map<const TypeInfo*, std::vector<Instance*>> by_type_;
    InstanceId next_id_ = 1;

    Input input_;
    std::vector<AsyncEvent> async_queue_;
    std::mt19937_64 rng_{12345};

    int room_ = 0;
    int requested_room_ = -1;
    bool end_requested_ = false;
    bool running_ = false;
    bool started_ = false;
    std::uint64_t frame_ = 0;
    FramePhase phase_ = FramePhase::none;
    double background_offset_ = 0;
};

// ---- templates -------------------------------------------------------------

template <class T> RoomDef& RoomDef::place(double px, double py, std::function<void(T&)> setup) {
    Placement p;
    p.type = &T::static_type();
    p.make = [](Engine& e, double ix, double iy) -> Instance& { return e.create<T>(ix, iy); };
    p.x = px;
    p.y = py;
    if (setup) p.setup = [setup](Instance& i) { setup(static_cast<T&>(i)); };
    instances.push_back(std::move(p));
    return *this;
}

template <class A, class B> void Engine::on_collision(std::function<void(A&, B&)> handler) {
    collisions_.push_back(
        {&A::static_type(), &B::static_type(),
         [handler](Instance& a, Instance& b) { handler(static_cast<A&>(a), static_cast<B&>(b)); }});
}

template <class T> T& Engine::create(double px, double py) {
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    adopt(std::move(owned), px, py);
    ref.on_create();
    return ref;
}

template <class T> T& Engine::change(Instance& inst) {
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    for (auto& slot : instances_) {
        if (slot.get() != &inst) continue;
        index_remove(&inst);
        Instance& fresh = ref;
        fresh.engine_ = this;
        fresh.id_ = inst.id_;
        fresh.x = inst.x;
        fresh.y = inst.y;
        fresh.xstart = inst.xstart;
        fresh.ystart = inst.ystart;
        fresh.birth_frame_ = frame_;
        fresh.born_late_ = phase_ >= FramePhase::step;
        if (const char* s = T::static_type().default_sprite) fresh.sprite = &sprites_.get(s);
        graveyard_.push_back(std::move(slot));
        inst.destroyed_ = true;
        slot = std::move(owned);
        by_id_[fresh.id_] = &fresh;
        index_add(&fresh);
        ref.on_create();
        return ref;
    }
    throw std::logic_error("change: instance is not alive");
}

template <class T> T* Engine::get(Handle h) const {
    Instance* i = get(h);
    return i && &i->type() == &T::static_type() ? static_cast<T*>(i) : nullptr;
}

template <class T> T* Engine::first() const {
    auto it = by_type_.find(&T::static_type());
    if (it == by_type_.end()) return nullptr;
    for (Instance* i : it->second)
        if (!i->destroyed()) return static_cast<T*>(i);
    return nullptr;
}

template <class T> int Engine::count() const {
    auto it = by_type_.find(&T::static_type());
    if (it == by_type_.end()) return 0;
    int n = 0;
    for (Instance* i : it->second)
        n += i->destroyed() ? 0 : 1;
    return n;
}

template <class T, class F> void Engine::each(F&& fn) {
    auto it = by_type_.find(&T::static_type());
    if (it == by_type_.end()) return;
    std::vector<Instance*> snapshot = it->second; // handlers may create or destroy
    for (Instance* i : snapshot)
        if (!i->destroyed()) fn(static_cast<T&>(*i));
}

template <class T> void Engine::destroy_all() {
    each<T>([](T& t) { t.destroy(); });
}

template <class T> int Engine::count_as() const {
    int n = 0;
    for (const auto& i : instances_)
        n += !i->destroyed() && i->type().collides_as(T::static_type()) ? 1 : 0;
    return n;
}

template <class T, class F> void Engine::each_as(F&& fn) {
    std::vector<Instance*> snapshot; // handlers may create or destroy
    for (const auto& i : instances_)
        if (i->type().collides_as(T::static_type())) snapshot.push_back(i.get());
    for (Instance* i : snapshot)
        if (!i->destroyed()) fn(static_cast<T&>(*i));
}

template <class F> void Engine::each_instance(F&& fn) const {
    for (const auto& i : instances_)
        if (!i->destroyed()) fn(*i);
}

template <class T> T& Engine::globals() {
    if (!globals_.has_value()) globals_.emplace<T>();
    return std::any_cast<T&>(globals_);
}

} // namespace rt
