// The cost of one redraw of the animation strip from scratch, the ball moved
// each time. A run hands one over every step; the newest is drawn when the
// strip is next shown. Each starts from the tube and track the first one kept.
// At a device pixel ratio of 2 every redraw is drawn again at four times the
// pixels, for the screen; a window zoomed on a plain screen (1.5 to 4, in
// percent) draws it at the zoom's ratio with a pen (and ball outline) the
// zoom rounded pixels wide.
#include "picture/strip.h"
#include "picture/surface.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void redraw_strip(benchmark::State& state, double ratio, int pen_width) {
    vibrano::Surface strip({744, 144}, {240, 240, 240}, {}, ratio);
    strip.set_device_ratio(ratio, pen_width);
    vibrano::set_strip_scale(strip);
    double px = -372;
    for (auto _ : state) {
        vibrano::draw_strip(strip, px, 0);
        px = px >= 372 ? -372 : px + 1.5;
        benchmark::DoNotOptimize(strip.shown_image().bits());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_StripRedraw(benchmark::State& state) { redraw_strip(state, double(state.range(0)), 1); }
BENCHMARK(BM_StripRedraw)->ArgName("ratio")->Arg(1)->Arg(2);

void BM_ZoomedStripRedraw(benchmark::State& state) {
    const double zoom = double(state.range(0)) / 100;
    redraw_strip(state, zoom, int(std::lround(zoom)));
}
BENCHMARK(BM_ZoomedStripRedraw)->ArgName("zoom_percent")->Arg(150)->Arg(200)->Arg(250)->Arg(300)->Arg(400);

} // namespace
