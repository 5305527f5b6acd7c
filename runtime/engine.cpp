/*
 * Runs a game made of rooms and instances. Each frame goes through fixed phases: asynchronous
 * events, timelines, alarms, input, steps, motion, contacts, animation and drawing. A destroyed
 * instance is only flagged and stays in the list until the frame's end, so pointers and indexes
 * hold while handlers run; new instances are appended, past the count that a phase took at its
 * start. A room change or the end of the game is only requested during a frame and carried out
 * after drawing. Rooms must be added before start, which checks their pictures and links and
 * enters room 0.
 */
#include "runtime/engine.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

Engine::Engine(Platform platform, const SpriteBank& sprites)
    : platform_(platform), sprites_(sprites) {
    // Checked once here because the frame uses the services without testing them again.
    if (!platform_.renderer || !platform_.audio || !platform_.urls || !platform_.ads ||
        !platform_.storage)
        throw std::logic_error("engine: every platform service must be given");
}

Engine::~Engine() = default;

// The order of calls matters: the first room added is where the game starts, and goto_next_room
// goes by this numbering.
int Engine::add_room(RoomDef room) {
    for (const RoomDef& r : rooms_)
        if (r.name == room.name) throw std::logic_error("room defined twice: " + room.name);
    if (room.width <= 0 || room.height <= 0 || room.speed <= 0)
        throw std::logic_error("room " + room.name + " has no size or speed");
    rooms_.push_back(std::move(room));
    return static_cast<int>(rooms_.size()) - 1;
}

// Strictly increasing times let start_timeline search the list by halves and run_timelines walk it
// with one index. A timeline without moments is accepted, and a number used before gets the new
// timeline.
void Engine::add_timeline(int number, Timeline timeline) {
    long last = 0;
    for (const auto& m : timeline.moments) {
        if (m.time < 1 || m.time <= last)
            throw std::logic_error("timeline " + timeline.name +
                                   ": moment times must be 1 or more and increasing");
        last = m.time;
    }
    timelines_[number] = std::move(timeline);
}

const RoomDef& Engine::room_def(int index) const {
    if (index < 0 || index >= room_count())
        throw std::logic_error("no room numbered " + std::to_string(index));
    return rooms_[static_cast<std::size_t>(index)];
}

int Engine::room_by_name(const std::string& name) const {
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        if (rooms_[i].name == name) return static_cast<int>(i);
    throw std::logic_error("no room named " + name);
}

// Only notes the wish; the room changes in end_of_frame, so the rest of this frame still runs in
// the old room. Of several requests in one frame the last one wins.
void Engine::goto_room(const std::string& name) {
    requested_room_ = room_by_name(name);
}

void Engine::goto_room(int index) {
    room_def(index); // validates
    requested_room_ = index;
}

void Engine::goto_next_room() {
    if (room_ + 1 >= room_count()) throw std::logic_error("no room after " + room().name);
    requested_room_ = room_ + 1;
}

// A key stored with an empty value gives that empty value, not the fallback.
std::string Engine::setting(const std::string& key, const std::string& fallback) const {
    auto it = settings_.find(key);
    return it == settings_.end() ? fallback : it->second;
}

void Engine::play_sound(const std::string& name) {
    // With no list of known sounds, every name is passed on to the audio service.
    if (!known_sounds_.empty() && !known_sounds_.count(name))
        throw std::logic_error("unknown sound: " + name);
    platform_.audio->play(name);
}

void Engine::loop_sound(const std::string& name) {
    if (!known_sounds_.empty() && !known_sounds_.count(name))
        throw std::logic_error("unknown sound: " + name);
    platform_.audio->loop(name);
}

void Engine::stop_sound(const std::string& name) {
    platform_.audio->stop(name);
}

// The generator's raw output is standard to the bit; the library's
// distributions are not, so reals and dice are mapped here and one seed gives
// one game on every platform.
double Engine::random_real(double lo, double hi) {
    // An empty or reversed range gives lo and draws nothing from the generator, so it does not
    // shift the numbers that follow.
    if (!(hi > lo)) return lo;
    // The top 53 of the 64 bits are kept, as many as a double holds exactly.
    const double unit = double(rng_() >> 11) * 0x1p-53; // [0, 1) in steps of 2^-53
    const double v = lo + unit * (hi - lo);
    return v < hi ? v : lo; // rounding may reach hi
}

bool Engine::one_in(int n) {
    // A certain result uses up no random number.
    if (n <= 1) return true;
    // Rejecting the raw values above the last whole run of n keeps every face equally likely.
    const auto faces = static_cast<std::uint64_t>(n);
    // For n = 7, UINT64_MAX % 7 is 1, so the limit is UINT64_MAX - 1 and the two highest raw
    // values are drawn again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % faces;
    std::uint64_t r = rng_();
    while (r >= limit)
        r = rng_();
    return r % faces == 0;
}

// ---- instances -------------------------------------------------------------

Instance& Engine::adopt(std::unique_ptr<Instance> owned, double px, double py) {
    Instance& inst = *owned;
    inst.engine_ = this;
    inst.id_ = next_id_++;
    inst.x = inst.xstart = px;
    inst.y = inst.ystart = py;
    inst.birth_frame_ = frame_;
    // An instance made in the step phase or later sits out the rest of this frame's steps and
    // motion. One made by an alarm steps in the same frame; one made by a collision starts in the
    // next.
    inst.born_late_ = phase_ >= FramePhase::step;
    if (const char* s = inst.type().default_sprite) inst.sprite = &sprites_.get(s);
    // Ids grow with each adoption and new instances go to the back, so list order is creation
    // order.
    instances_.push_back(std::move(owned));
    by_id_[inst.id_] = &inst;
    index_add(&inst);
    return inst;
}

void Engine::index_add(Instance* inst) {
    auto& list = by_type_[&inst->type()];
    // Keep creation order: a changed instance keeps its old place.
    auto pos = std::upper_bound(list.begin(), list.end(), inst,
                                [](Instance* a, Instance* b) { return a->id_ < b->id_; });
    list.insert(pos, inst);
}

// Looks the list up by the instance's present type, so it must be called while the instance still
// exists and has the type it was filed under.
void Engine::index_remove(Instance* inst) {
    auto it = by_type_.find(&inst->type());
    if (it != by_type_.end()) std::erase(it->second, inst);
}

// Null as soon as the instance is flagged destroyed, even though it stays in the map until the
// frame's end.
Instance* Engine::get(Handle h) const {
    auto it = by_id_.find(h.id);
    return it == by_id_.end() || it->second->destroyed() ? nullptr : it->second;
}

int Engine::instance_count() const {
    int n = 0;
    for (const auto& i : instances_)
        n += i->destroyed() ? 0 : 1;
    return n;
}

bool Engine::steps_this_frame(const Instance& inst) const {
    return !inst.destroyed() && !(inst.born_late_ && inst.birth_frame_ == frame_);
}

// ---- timelines -------------------------------------------------------------

void Engine::start_timeline(Instance& on, int number, long position, bool loop) {
    auto it = timelines_.find(number);
    if (it == timelines_.end())
        throw std::logic_error("no timeline numbered " + std::to_string(number));
    on.timeline_ = number;
    on.timeline_pos_ = position;
    on.timeline_loop_ = loop;
    // A new run number tells run_timelines that the run it was in is over, even when the same
    // timeline is started again.
    ++on.timeline_run_;
    const auto& moments = it->second.moments;
    // The first moment later than the position comes next. With moments at 10, 20 and 30, starting
    // at 20 skips the first two and waits for 30.
    on.timeline_next_ = static_cast<std::size_t>(
        std::upper_bound(moments.begin(), moments.end(), position,
                         [](long p, const Timeline::Moment& m) { return p < m.time; }) -
        moments.begin());
}

void Engine::stop_timeline(Instance& on) {
    on.timeline_ = -1;
    ++on.timeline_run_;
}

// ---- the frame -------------------------------------------------------------

void Engine::start() {
    if (started_) throw std::logic_error("engine started twice");
    if (rooms_.empty()) throw std::logic_error("no rooms defined");
    // A misnamed picture or room is found before anything runs.
    for (int i = 0; i < room_count(); ++i) {
        room_pictures(i);
        for (const std::string& next : room_def(i).leads_to)
            room_by_name(next);
    }
    started_ = running_ = true;
    // Room 0 is entered at once, outside any frame, so its instances exist before frame is first
    // called.
    enter_room(0, true);
}

// Leaving comes first: room end handlers run while all the instances are still there, then those
// that are not persistent go. After that the new room's instances are made, its creation code runs
// and the start events follow.
void Engine::enter_room(int index, bool first) {
    if (!first) {
        phase_ = FramePhase::end;
        // The size is read on each pass, so an instance that a handler makes here gets its room
        // end event too.
        for (std::size_t i = 0; i < instances_.size(); ++i)
            if (!instances_[i]->destroyed()) instances_[i]->on_room_end();
        for (auto& inst : instances_)
            if (!inst->persistent) inst->destroyed_ = true;
        std::erase_if(instances_, [this](std::unique_ptr<Instance>& inst) {
            if (!inst->destroyed_) return false;
            by_id_.erase(inst->id_);
            index_remove(inst.get());
            // Moved aside and freed only after the sweep, so no destructor runs while the list is
            // being rearranged.
            graveyard_.push_back(std::move(inst));
            return true;
        });
        graveyard_.clear();
        // On-screen keys belong to the room being left and must not take touches in the next one.
        input_.clear_virtual_keys();
    }
    input_.start_room();
    room_ = index;
    background_offset_ = 0;
    const RoomDef& def = room();
    for (const Placement& p : def.instances) {
        // A persistent instance that already lives is never made twice.
        bool exists = false;
        // The test is by type: one living persistent instance makes the room skip every placement
        // of its type.
        if (auto it = by_type_.find(p.type); it != by_type_.end())
            for (Instance* i : it->second)
                exists = exists || (i->persistent && !i->destroyed());
        if (exists) continue;
        Instance& inst = p.make(*this, p.x, p.y);
        // An instance may already have destroyed itself while being made.
        if (p.setup && !inst.destroyed()) p.setup(inst);
    }
    // Runs after the placements, so it can find the room's instances, and before any start event.
    if (def.creation_code) def.creation_code(*this);
    if (first)
        for (std::size_t i = 0; i < instances_.size(); ++i)
            if (!instances_[i]->destroyed()) instances_[i]->on_game_start();
    // Persistent instances carried over from the last room get this event as well.
    for (std::size_t i = 0; i < instances_.size(); ++i)
        if (!instances_[i]->destroyed()) instances_[i]->on_room_start();
    phase_ = FramePhase::none;
    // Comes last so that instances made by the creation code and the start events are counted.
    prepare_pictures();
}

// Lists each picture once, in the order found: background, decals, placed types, then the extra
// names. It reads definitions only, so it works for a room that has not been entered.
std::vector<const Sprite*> Engine::room_pictures(int index) const {
    const RoomDef& def = room_def(index);
    std::vector<const Sprite*> out;
    auto add = [&](const Sprite* s) {
        if (s && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    };
    if (!def.background_sprite.empty()) add(&sprites_.get(def.background_sprite));
    for (const RoomDef::Decal& d : def.decals)
        add(&sprites_.get(d.sprite));
    for (const Placement& p : def.instances)
        if (p.type && p.type->default_sprite) add(&sprites_.get(p.type->default_sprite));
    for (const std::string& name : def.pictures)
        add(&sprites_.get(name));
    return out;
}

// The room's pictures with those of the instances now in it (the persistent
// ones among them), then those of the rooms it leads to.
void Engine::prepare_pictures() {
    std::vector<const Sprite*> now = room_pictures(room_);
    for (const auto& inst : instances_)
        if (!inst->destroyed() && inst->sprite &&
            std::find(now.begin(), now.end(), inst->sprite) == now.end())
            now.push_back(inst->sprite);
    // A picture needed both now and later is listed under now alone, and one shared by several
    // following rooms appears once.
    std::vector<const Sprite*> soon;
    for (const std::string& next : room().leads_to)
        for (const Sprite* s : room_pictures(room_by_name(next)))
            if (std::find(now.begin(), now.end(), s) == now.end() &&
                std::find(soon.begin(), soon.end(), s) == soon.end())
                soon.push_back(s);
    platform_.renderer->prepare(now, soon);
}

void Engine::frame() {
    if (!running_) return;
    // Counted up before any phase, because births and alarms are compared with this number to tell
    // whether they happened in the current frame.
    ++frame_;
    phase_ = FramePhase::async;
    run_async();
    phase_ = FramePhase::timelines;
    run_timelines();
    phase_ = FramePhase::alarms;
    run_alarms();
    // The ads see the raw pointer before the game does. begin_frame is told whether they took it,
    // so this must come before the key and touch phases.
    bool taken = platform_.ads->takes_pointer(input_.raw_down(), input_.raw_x(), input_.raw_y());
    input_.begin_frame(taken);
    phase_ = FramePhase::keys;
    run_keys();
    phase_ = FramePhase::touches;
    run_touches();
    phase_ = FramePhase::step;
    run_steps();
    phase_ = FramePhase::motion;
    run_motion();
    phase_ = FramePhase::outside;
    run_outside();
    phase_ = FramePhase::collisions;
    run_collisions();
    phase_ = FramePhase::animation;
    run_animation();
    phase_ = FramePhase::draw;
    run_draw();
    phase_ = FramePhase::end;
    end_of_frame();
    phase_ = FramePhase::none;
}

void Engine::run_async() {
    // The ads go first so that a load finished now can be announced in this same frame.
    platform_.ads->update(*this);
    std::vector<AsyncEvent> events;
    // The queue is emptied before any handler runs, so an event posted by a handler waits for the
    // next frame.
    events.swap(async_queue_);
    for (const AsyncEvent& ev : events) {
        // Taken anew for each event: an instance made while handling one event misses that event
        // but gets the next.
        std::size_t n = instances_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (!instances_[i]->destroyed()) instances_[i]->on_async(ev);
    }
}

void Engine::run_timelines() {
    std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Instance* inst = instances_[i].get();
        if (inst->destroyed() || inst->timeline_ < 0) continue;
        auto it = timelines_.find(inst->timeline_);
        if (it == timelines_.end()) continue;
        const auto& moments = it->second.moments;
        // The position moves before the moments are checked, so a timeline started at 0 fires a
        // moment of time 1 on its first pass.
        ++inst->timeline_pos_;
        // A moment may stop the run or start another one: the rest of this
        // list is then no longer the instance's.
        const std::uint32_t run = inst->timeline_run_;
        // The slot is compared first, since a handler may have put another object in it.
        auto same_run = [&] {
            return instances_[i].get() == inst && !inst->destroyed() && inst->timeline_run_ == run;
        };
        while (inst->timeline_next_ < moments.size() &&
               moments[inst->timeline_next_].time <= inst->timeline_pos_) {
            // The index moves on before the action runs. Moving it afterwards would spoil the
            // index set by an action that starts a new timeline.
            const auto& m = moments[inst->timeline_next_++];
            m.action(*inst);
            if (!same_run()) break;
        }
        if (!same_run()) continue;
        long last = moments.empty() ? 0 : moments.back().time;
        if (inst->timeline_next_ >= moments.size() && inst->timeline_pos_ >= last) {
            if (inst->timeline_loop_) {
                // With the last moment at 30, position 0 now becomes 1 in the next frame, so the
                // loop repeats every 30 frames.
                inst->timeline_pos_ = 0;
                inst->timeline_next_ = 0;
            } else {
                inst->timeline_ = -1;
            }
        }
    }
}

void Engine::run_alarms() {
    std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Instance* inst = instances_[i].get();
        if (!inst->any_alarm()) continue;
        for (int k = 0; k < kAlarmCount; ++k) {
            // An alarm handler may have destroyed or replaced the instance; its other alarms must
            // then stay silent.
            if (instances_[i].get() != inst || inst->destroyed()) break;
            auto kk = static_cast<std::size_t>(k);
            // An alarm does not count down in the frame that set it. Set to 3 in frame 10, it
            // reaches 0 and fires in frame 13.
            if (inst->alarms_[kk] <= 0 || inst->alarm_set_at_[kk] == frame_) continue;
            if (--inst->alarms_[kk] == 0) {
                // Marked idle before the handler is called, so the handler can set the same alarm
                // again.
                inst->alarms_[kk] = -1;
                inst->on_alarm(k);
            }
        }
    }
}

// Presses of all keys come before holds, and holds before releases. For one key, each instance is
// served before the next key is looked at.
void Engine::run_keys() {
    std::size_t n = instances_.size();
    auto for_all = [&](auto&& fn) {
        for (std::size_t i = 0; i < n; ++i)
            if (!instances_[i]->destroyed()) fn(*instances_[i]);
    };
    for (int k = 0; k < kKeyCount; ++k) {
        Key key = static_cast<Key>(k);
        if (input_.key_pressed(key)) for_all([&](Instance& i) { i.on_key_press(key); });
    }
    for (int k = 0; k < kKeyCount; ++k) {
        Key key = static_cast<Key>(k);
        if (input_.key_down(key)) for_all([&](Instance& i) { i.on_key_hold(key); });
    }
    for (int k = 0; k < kKeyCount; ++k) {
        Key key = static_cast<Key>(k);
        if (input_.key_released(key)) for_all([&](Instance& i) { i.on_key_release(key); });
    }
}

void Engine::run_touches() {
    std::size_t n = instances_.size();
    double px = input_.pointer_x(), py = input_.pointer_y();
    // The box is worked out at the moment of the test, so a handler that moves a later instance
    // can change whether that one is hit.
    auto hit = [&](const Instance& inst) {
        Box b;
        return inst.collision_box(b) && b.contains(px, py);
    };
    // Instances under the pointer are told first, then everyone gets the global event.
    if (input_.pointer_pressed()) {
        for (std::size_t i = 0; i < n; ++i)
            if (!instances_[i]->destroyed() && hit(*instances_[i])) instances_[i]->on_touch_press();
        for (std::size_t i = 0; i < n; ++i)
            if (!instances_[i]->destroyed()) instances_[i]->on_global_touch_press();
    }
    if (input_.pointer_down())
        for (std::size_t i = 0; i < n; ++i)
            if (!instances_[i]->destroyed()) instances_[i]->on_global_touch_hold();
    // The release goes to whatever is under the pointer now, which need not be what was pressed.
    if (input_.pointer_released()) {
        for (std::size_t i = 0; i < n; ++i)
            if (!instances_[i]->destroyed() && hit(*instances_[i]))
                instances_[i]->on_touch_release();
        for (std::size_t i = 0; i < n; ++i)
            if (!instances_[i]->destroyed()) instances_[i]->on_global_touch_release();
    }
}

void Engine::run_steps() {
    std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (steps_this_frame(*instances_[i])) instances_[i]->on_step();
}

void Engine::run_motion() {
    // No handler runs in this loop, so the list cannot grow and needs no count taken beforehand.
    for (auto& inst : instances_) {
        if (!steps_this_frame(*inst)) continue;
        inst->x += inst->hspeed_;
        inst->y += inst->vspeed_;
    }
}

void Engine::run_outside() {
    double w = room_width(), h = room_height();
    std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Instance& inst = *instances_[i];
        if (inst.destroyed()) continue;
        Box b;
        // A box must have left the room completely, and touching the edge from outside counts: in
        // a room 512 wide, a left side at 512 is out. Without a box the position decides, and x =
        // 512 is still in. The event repeats each frame while the instance stays out.
        bool outside = inst.collision_box(b)
                           ? (b.right <= 0 || b.left >= w || b.bottom <= 0 || b.top >= h)
                           : (inst.x < 0 || inst.x > w || inst.y < 0 || inst.y > h);
        if (outside) inst.on_outside_room();
    }
}

// Finds contacts in two stages: a grid of boxes measured at the start narrows the candidates, then
// each pair is tested again with fresh boxes just before its handler. An instance that a handler
// moves into a new contact may therefore be noticed only in the next frame. When both instances
// fit both sides of a rule, the rule runs once from each side.
void Engine::run_collisions() {
    if (collisions_.empty()) return;
    const std::size_t n = instances_.size();
    CollisionScratch& cs = collision_scratch_;
    cs.boxes.resize(n);
    cs.has_box.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        cs.has_box[i] = !instances_[i]->destroyed() && instances_[i]->collision_box(cs.boxes[i]);

    // Each rule's candidates (instances that collide as its other type) go
    // into a coarse grid over the room; instances outside it share the
    // border cells.
    constexpr double kCell = 64;
    // Rounded up so that a partly filled last column still gets a cell: a width of 500 gives 8
    // columns.
    const int cols = std::max(1, int(std::ceil(room_width() / kCell)));
    const int rows = std::max(1, int(std::ceil(room_height() / kCell)));
    // In a room 512 wide, x = -30 falls in column 0 and x = 600 in column 7, so the index stays
    // inside the grid.
    auto col_of = [&](double v) { return std::clamp(int(std::floor(v / kCell)), 0, cols - 1); };
    auto row_of = [&](double v) { return std::clamp(int(std::floor(v / kCell)), 0, rows - 1); };
    const std::size_t cells = std::size_t(cols) * std::size_t(rows);
    cs.grids.resize(collisions_.size());
    for (std::size_t r = 0; r < collisions_.size(); ++r) {
        auto& grid = cs.grids[r];
        grid.resize(cells);
        // The cells are emptied but kept between frames, so their memory is used again.
        for (auto& cell : grid)
            cell.clear();
        for (std::size_t i = 0; i < n; ++i) {
            if (!cs.has_box[i] || !instances_[i]->type().collides_as(*collisions_[r].other))
                continue;
            const Box& b = cs.boxes[i];
            // A box is entered in every cell it touches, so a contact across a cell border is
            // still found.
            for (int cy = row_of(b.top); cy <= row_of(b.bottom); ++cy)
                for (int cx = col_of(b.left); cx <= col_of(b.right); ++cx)
                    grid[std::size_t(cy) * std::size_t(cols) + std::size_t(cx)].push_back(i);
        }
    }
    // A mark equal to the current stamp means already looked at for this instance and rule.
    // Raising the stamp forgets the old marks without clearing the list; it starts at 0 and is
    // raised before use, so a fresh mark never matches.
    cs.seen.assign(n, 0);
    std::uint32_t stamp = 0;
    std::vector<std::size_t>& hits = cs.hits;
    for (std::size_t i = 0; i < n; ++i) {
        Instance* self = instances_[i].get();
        if (!cs.has_box[i]) continue;
        for (std::size_t r = 0; r < collisions_.size(); ++r) {
            // A handler of an earlier rule may have destroyed this instance or put another in its
            // slot.
            if (self->destroyed() || instances_[i].get() != self) break;
            if (!self->type().collides_as(*collisions_[r].self)) continue;
            Box mine;
            // Measured again, since earlier handlers may have moved this instance after the grid
            // was filled.
            if (!self->collision_box(mine)) break;
            ++stamp;
            hits.clear();
            for (int cy = row_of(mine.top); cy <= row_of(mine.bottom); ++cy)
                for (int cx = col_of(mine.left); cx <= col_of(mine.right); ++cx)
                    for (std::size_t j :
                         cs.grids[r][std::size_t(cy) * std::size_t(cols) + std::size_t(cx)]) {
                        if (j == i || cs.seen[j] == stamp) continue;
                        cs.seen[j] = stamp;
                        // Hits are collected first and handled afterwards, so no handler runs
                        // while the grid is being read.
                        if (cs.boxes[j].overlaps(mine)) hits.push_back(j);
                    }
            // The cells are read row by row, which mixes up the indexes.
            std::sort(hits.begin(), hits.end()); // contacts in creation order
            for (std::size_t j : hits) {
                if (self->destroyed() || instances_[i].get() != self) break;
                Instance* other = instances_[j].get();
                Box theirs;
                // An earlier handler may have moved either side.
                // Or changed it into a type this rule is not for.
                if (other->destroyed() || !other->type().collides_as(*collisions_[r].other) ||
                    !self->collision_box(mine) || !other->collision_box(theirs) ||
                    !mine.overlaps(theirs))
                    continue;
                collisions_[r].run(*self, *other);
            }
        }
    }
}

void Engine::run_animation() {
    std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Instance& inst = *instances_[i];
        // An instance with an image speed of 0 holds its frame and gets no animation end event.
        if (inst.destroyed() || !inst.sprite || inst.image_speed == 0) continue;
        double frames = inst.sprite->frames;
        inst.image_index += inst.image_speed;
        bool ended = false;
        if (inst.image_index >= frames) {
            // Whole turns are taken off and the remainder kept: with 4 frames, 3.75 plus 0.5 gives
            // 4.25 and becomes 0.25.
            inst.image_index -= frames * std::floor(inst.image_index / frames);
            ended = true;
        } else if (inst.image_index < 0) {
            // Playing backwards wraps the same way: with 4 frames, -0.25 becomes 3.75.
            inst.image_index += frames * std::ceil(-inst.image_index / frames);
            // A tiny negative index can round up to the frame count itself, which is past the last
            // frame.
            if (inst.image_index >= frames) inst.image_index = 0;
            ended = true;
        }
        if (ended) inst.on_animation_end();
    }
}

void Engine::run_draw() {
    Renderer& r = *platform_.renderer;
    const RoomDef& def = room();
    r.begin_frame(def.width, def.height);
    r.clear(def.background);
    if (!def.background_sprite.empty()) {
        const Sprite& bg = sprites_.get(def.background_sprite);
        // The remainder keeps the offset shorter than one picture, whichever way the background
        // scrolls.
        background_offset_ = std::fmod(background_offset_ + def.background_vspeed, bg.height);
        // Starting one picture higher fills the gap that the offset leaves at the top: with a
        // height of 256 and an offset of 10, rows begin at -246, 10 and 266.
        for (double ty = background_offset_ - bg.height; ty < def.height; ty += bg.height)
            for (double tx = 0; tx < def.width; tx += bg.width)
                r.draw_sprite(bg, 0, tx + bg.origin_x, ty + bg.origin_y);
    }
    for (const RoomDef::Decal& d : def.decals)
        r.draw_sprite(sprites_.get(d.sprite), 0, d.x, d.y);
    // An instance made while drawing is not in this list and is first drawn in the next frame.
    std::vector<Instance*> order;
    order.reserve(instances_.size());
    for (auto& inst : instances_)
        if (!inst->destroyed()) order.push_back(inst.get());
    // Greater depths are drawn first and end up underneath. The stable sort keeps creation order
    // among equals, so the newer one lies on top.
    std::stable_sort(order.begin(), order.end(),
                     [](Instance* a, Instance* b) { return a->depth > b->depth; });
    for (Instance* inst : order)
        if (!inst->destroyed()) inst->on_draw(r);
    // A second pass, so each instance's GUI drawing lies above all the ordinary drawing, whatever
    // its depth.
    for (Instance* inst : order)
        if (!inst->destroyed()) inst->on_draw_gui(r);
    platform_.ads->draw(r);
    r.end_frame();
}

void Engine::end_of_frame() {
    // By now no phase holds an index or pointer into the list, so flagged instances can leave it,
    // the id map and the type lists together.
    std::erase_if(instances_, [this](std::unique_ptr<Instance>& inst) {
        if (!inst->destroyed_) return false;
        by_id_.erase(inst->id_);
        index_remove(inst.get());
        graveyard_.push_back(std::move(inst));
        return true;
    });
    graveyard_.clear();
    // Ending the game wins over a room change asked for in the same frame.
    if (end_requested_) {
        running_ = false;
        return;
    }
    if (requested_room_ >= 0) {
        int target = requested_room_;
        // Cleared before entering, so that a request made by the new room's own start handlers is
        // kept for the end of the next frame.
        requested_room_ = -1;
        enter_room(target, false);
    }
}

} // namespace rt
