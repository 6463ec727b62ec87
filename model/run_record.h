#pragma once
#include "model/friction.h"
#include "model/run_stepper.h"
#include "model/state.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vibrano {

// What a run was given, kept for writing its moments out once it has ended:
// the loaded state it started from, its friction at the start and each change
// of it, and how many iterations it finished. The model is deterministic, so
// stepping these again makes the run's moments to the last bit; a run of any
// length is kept in about a hundred bytes, and 16 more for each change of the
// friction (each one a choice the user made from the list during the run).
class RunRecord {
public:
    // Where a moment made again goes; false ends the replay there.
    using Moment = std::function<bool(const Sample& sample, Friction friction)>;

    // Forgets the last run and begins a new one from this loaded state, as
    // RunStepper takes it, the friction chosen at its start and its drive.
    void start(const OscillatorState& state, Friction friction,
               const std::optional<Drive>& drive = std::nullopt);
    // One more finished iteration, and the friction it was stepped with.
    void add(Friction friction);

    // Whether a run was begun.
    bool started() const { return !changes_.empty(); }
    // The iterations the run finished.
    std::uint64_t iterations() const { return iterations_; }
    // The loaded state the run started from (its parameters and start).
    const OscillatorState& start_state() const { return state_; }
    // The friction at the run's start.
    Friction start_friction() const { return changes_.front().friction; }
    // Whether the friction changed during the run.
    bool friction_changed() const { return changes_.size() > 1; }

    // Steps the run again as the window stepped it and hands over each of its
    // moments in order, with the friction it had: the start (t = 0 s), then
    // every finished iteration (t in s, x in m, v in m/s, a in m/s^2).
    void replay(const Moment& moment) const;

private:
    struct Change {
        std::uint64_t first_iteration; // 0: the start
        Friction friction;
    };

    OscillatorState state_;
    std::optional<Drive> drive_;
    std::uint64_t iterations_ = 0;
    std::vector<Change> changes_; // the friction from each iteration on, in order
};

} // namespace vibrano
