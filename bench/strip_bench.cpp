// The cost of one redraw of the animation strip from scratch, the ball moved
// each time. A run hands one over every step; the newest is drawn when the
// strip is next shown. Each starts from the tube and track the first one kept.
#include "screen/strip.h"
#include "screen/surface.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StripRedraw(benchmark::State& state) {
    vibrano::Surface strip(QSize(744, 144), QColor(240, 240, 240));
    vibrano::set_strip_scale(strip);
    double px = -372;
    for (auto _ : state) {
        vibrano::draw_strip(strip, px, 0);
        px = px >= 372 ? -372 : px + 1.5;
        benchmark::DoNotOptimize(strip.image().constBits());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StripRedraw);

} // namespace
