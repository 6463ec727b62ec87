#include "model_fixtures.h"

#include "model/oscillator.h"

#include <gtest/gtest.h>

namespace vibrano {
namespace {

using fixtures::loaded;

TEST(Energy, OfAMomentWithTheLoadedSinglePrecisionParameters) {
    // 0.3 kg and 12.5 N/m as the run steps with them: 0.3 is stored as the
    // float 0.300000011920928955078125.
    const OscillatorState state = loaded({"0.3", "12.5", "-0.2", "0.7"});
    const Energy e = energy_at(state, 0.1, -2);
    EXPECT_EQ(e.kinetic, double(0.3f) * 4 / 2);
    EXPECT_NE(e.kinetic, 0.3 * 4 / 2) << "the double 0.3 is not the run's mass";
    EXPECT_EQ(e.potential, 12.5 * 0.1 * 0.1 / 2);
    EXPECT_EQ(e.total, e.kinetic + e.potential);
    EXPECT_EQ(energy_at(state, 0, 0).total, 0);
}

TEST(Energy, AtTheStartIsTheReportsTotalEnergy) {
    // k A^2 / 2 with A the amplitude of xo and vo: the report's figure is the
    // energy the run starts with (but for the single-precision amplitude).
    for (const fixtures::Texts& texts :
         {fixtures::Texts{"5", "3", "1", "0"}, fixtures::Texts{"2", "8", "0.5", "-1"},
          fixtures::Texts{"0.3", "12.5", "-0.2", "0.7"}}) {
        SCOPED_TRACE(texts[0]);
        const OscillatorState state = loaded(texts);
        const double start = energy_at(state, state.xo, state.vo).total;
        EXPECT_NEAR(start, total_energy(state), 1e-6 * start);
    }
}

} // namespace
} // namespace vibrano
