// One engine frame with 500 moving instances: 100 of one collision type
// against 400 of another, each with a step handler.
#include "runtime/engine.hpp"
#include "runtime/platform/headless/headless.hpp"

#include <benchmark/benchmark.h>

namespace {

// The limits in the handler repeat the 512 by 704 room set up below, so change both together.
struct obj_bench_a : rt::Instance {
    RT_OBJECT(obj_bench_a, "spr_bench")
    int hits = 0;
    void on_step() override {
        // Wrap around so the instances stay spread over the room.
        if (x < 0) x += 512;
        // Shifting by the room's width keeps the overshoot: 515 becomes 3, not 0.
        if (x > 512) x -= 512;
        if (y < 0) y += 704;
        if (y > 704) y -= 704;
    }
};
// Inherits the step handler, so both types pay for the same wrapping.
struct obj_bench_b : obj_bench_a {
    RT_OBJECT(obj_bench_b, "spr_bench")
};

void BM_EngineFrame500(benchmark::State& state) {
    rt::SpriteBank sprites;
    rt::Sprite s;
    s.name = "spr_bench";
    s.width = s.height = 32;
    s.origin_x = s.origin_y = 16;
    s.bbox = {4, 4, 24, 24};
    s.has_bbox = true;
    sprites.add(s);
    rt::headless::HeadlessPlatform platform;
    // Keeps the headless renderer's recording out of the measured time.
    platform.renderer.record = false;
    rt::Engine e(platform.platform(), sprites);
    rt::RoomDef room;
    room.name = "bench";
    room.width = 512;
    room.height = 704;
    room.speed = 30;
    e.add_room(room);
    e.start();
    // The handler does next to nothing, so the time goes to finding the pairs.
    e.on_collision<obj_bench_a, obj_bench_b>([](obj_bench_a& a, obj_bench_b&) { ++a.hits; });
    for (int i = 0; i < 500; ++i) {
        double x = e.random_real(0, 512), y = e.random_real(0, 704);
        rt::Instance& inst = i < 100 ? static_cast<rt::Instance&>(e.create<obj_bench_a>(x, y))
                                     : e.create<obj_bench_b>(x, y);
        inst.set_motion(e.random_real(0, 360), e.random_real(1, 4));
    }
    // Only this loop is timed. The instances move on from one iteration to the next, so the frames
    // measured are successive ones and not the same one repeated.
    for (auto _ : state)
        e.frame();
    state.counters["instances"] = e.instance_count();
}
BENCHMARK(BM_EngineFrame500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
