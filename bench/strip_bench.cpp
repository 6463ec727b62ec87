// The cost of one redraw of the animation strip from scratch, the ball moved
// each time. A run hands one over every step; the newest is drawn when the
// strip is next shown. Each starts from the tube and track the first one kept.
// At a device pixel ratio of 2 every redraw is drawn again at four times the
// pixels, for the screen.
#include "picture/strip.h"
#include "picture/surface.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StripRedraw(benchmark::State& state) {
    const auto ratio = double(state.range(0));
    vibrano::Surface strip({744, 144}, {240, 240, 240}, {}, ratio);
    vibrano::set_strip_scale(strip);
    double px = -372;
    for (auto _ : state) {
        vibrano::draw_strip(strip, px, 0);
        px = px >= 372 ? -372 : px + 1.5;
        benchmark::DoNotOptimize(strip.shown_image().bits());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StripRedraw)->ArgName("ratio")->Arg(1)->Arg(2);

} // namespace
