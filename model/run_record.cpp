#include "model/run_record.h"

#include <iterator>
#include <optional>

namespace vibrano {

void RunRecord::start(const OscillatorState& state, Friction friction) {
    state_ = state;
    iterations_ = 0;
    changes_.clear();
    changes_.push_back({0, friction});
}

void RunRecord::add(Friction friction) {
    ++iterations_;
    if (changes_.back().friction != friction) changes_.push_back({iterations_, friction});
}

void RunRecord::replay(const Moment& moment) const {
    if (!started()) return;
    // The peaks the run raises are the copy's: stepping reads only the
    // spring and the mass, which no iteration changes.
    OscillatorState state = state_;
    auto friction = changes_.begin();
    if (!moment(start_sample(state), friction->friction)) return;
    RunStepper stepper(state);
    for (std::uint64_t i = 1; i <= iterations_; ++i) {
        if (std::next(friction) != changes_.end() && std::next(friction)->first_iteration == i)
            ++friction;
        const std::optional<Sample> sample = stepper.step(state, friction->friction);
        // Never none: the window finished this iteration from the same inputs.
        if (!sample) return;
        stepper.finish(state);
        if (!moment(*sample, friction->friction)) return;
    }
}

} // namespace vibrano
