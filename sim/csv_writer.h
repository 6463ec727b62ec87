#pragma once
#include "model/run_stepper.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>

namespace vibrano {

// Writes a run as CSV rows "t,x,v,a,turning". Numbers are in the shortest form
// that reads back to the same double, so the file is exact and compact; or,
// when a number of significant digits is given, rounded to it for reading.
class CsvWriter {
public:
    // digits: significant digits (fewest_digits to most_digits of
    // rounded_number.h), or none for the exact numbers.
    explicit CsvWriter(std::FILE* out, std::optional<int> digits = std::nullopt);
    ~CsvWriter();
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    void header();
    void row(const Sample& sample);
    void flush();

private:
    void text(const char* s, std::size_t n);

    std::FILE* out_;
    std::optional<int> digits_;
    std::array<char, 1 << 16> buffer_;
    std::size_t used_ = 0;
};

} // namespace vibrano
