/*
 * Maps one sample of a run onto the strip and the graph, and refuses any placement that is not
 * finite.
 */
#include "picture/placement.h"

#include "picture/strip.h"

#include <cmath>

namespace vibrano {

std::optional<Placement> place(const Sample& s, float ampl, double peak) {
    const Placement p{
        strip_position(ampl, s.x),
        {s.t, graph_ordinate(s.x, peak), graph_ordinate(s.v, peak), graph_ordinate(s.accel, peak)}};
    // The ball is tested after conversion to float, so a position beyond float range is refused
    // too.
    const bool finite = std::isfinite(float(p.ball)) && std::isfinite(p.traces.x) &&
                        std::isfinite(p.traces.v) && std::isfinite(p.traces.accel);
    if (!finite) return std::nullopt;
    return p;
}

} // namespace vibrano
