#include "model/run_record.h"

#include "model/run_driver.h"

#include <iterator>

namespace vibrano {

void RunRecord::start(const OscillatorState& state, Friction friction,
                      const std::optional<Drive>& drive) {
    state_ = state;
    drive_ = drive;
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
    auto change = changes_.begin();
    if (!moment(start_sample(state, drive_), change->friction)) return;
    const auto friction_of = [&](std::uint64_t iteration) {
        if (std::next(change) != changes_.end() && std::next(change)->first_iteration == iteration)
            ++change;
        return change->friction;
    };
    // The run ends where the window's did: it finished these iterations from
    // the same inputs, so none outgrows the numbers.
    drive_run(state, friction_of, RunLength(iterations_, 0),
              [&](const Sample& sample, const OscillatorState&) {
                  return moment(sample, change->friction);
              },
              drive_);
}

} // namespace vibrano
