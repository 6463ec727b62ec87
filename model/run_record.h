#pragma once
#include "model/friction.h"
#include "model/run_stepper.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vibrano {

// A run's moments as they were made, kept for writing out once it has ended:
// the start, then every finished iteration, each with the friction it had.
// Memory is bounded: past `most_rows` moments a record keeps counting the
// iterations but keeps no more of them.
class RunRecord {
public:
    // About 100 MB of moments (40 bytes each): the start and 5,000 s of iterations.
    static constexpr std::size_t default_most_rows = 2'500'001;

    explicit RunRecord(std::size_t most_rows = default_most_rows);

    // Forgets the last run and begins a new one with its start moment.
    void start(const Sample& start, Friction friction);
    // A finished iteration and the friction it was stepped with.
    void add(const Sample& sample, Friction friction);

    // Whether a run was begun.
    bool started() const { return rows_ > 0; }
    // The moments kept, the start first.
    std::size_t size() const { return rows_; }
    const Sample& operator[](std::size_t row) const;
    Friction friction_of(std::size_t row) const;
    // Whether the friction changed during the run.
    bool friction_changed() const { return changes_.size() > 1; }
    // Iterations the run made past the bound, not kept.
    std::uint64_t left_out() const { return left_out_; }

private:
    // In blocks of a fixed size, so that growing never copies the rows made
    // so far or holds them twice.
    static constexpr std::size_t block_rows = 1 << 16;
    struct Change {
        std::size_t first_row;
        Friction friction;
    };

    std::size_t most_rows_;
    std::vector<std::unique_ptr<Sample[]>> blocks_;
    std::size_t rows_ = 0;
    std::vector<Change> changes_; // the friction from each row on, in order of rows
    std::uint64_t left_out_ = 0;
};

} // namespace vibrano
