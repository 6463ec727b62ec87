#include "model/run_record.h"

#include <algorithm>
#include <iterator>

namespace vibrano {

RunRecord::RunRecord(std::size_t most_rows) : most_rows_(std::max<std::size_t>(most_rows, 1)) {}

void RunRecord::start(const Sample& start, Friction friction) {
    // The first block is kept: a new run will fill it again.
    blocks_.resize(std::min<std::size_t>(blocks_.size(), 1));
    rows_ = 0;
    changes_.clear();
    left_out_ = 0;
    add(start, friction);
}

void RunRecord::add(const Sample& sample, Friction friction) {
    if (rows_ == most_rows_) {
        ++left_out_;
        return;
    }
    if (rows_ == blocks_.size() * block_rows)
        blocks_.push_back(std::make_unique<Sample[]>(block_rows));
    blocks_[rows_ / block_rows][rows_ % block_rows] = sample;
    if (changes_.empty() || changes_.back().friction != friction)
        changes_.push_back({rows_, friction});
    ++rows_;
}

const Sample& RunRecord::operator[](std::size_t row) const {
    return blocks_[row / block_rows][row % block_rows];
}

Friction RunRecord::friction_of(std::size_t row) const {
    // The last change at or before the row.
    const auto after =
        std::upper_bound(changes_.begin(), changes_.end(), row,
                         [](std::size_t r, const Change& c) { return r < c.first_row; });
    return std::prev(after)->friction;
}

} // namespace vibrano
