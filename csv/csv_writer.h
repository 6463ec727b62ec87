#pragma once
#include "model/friction.h"
#include "model/run_stepper.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

namespace vibrano {

// Writes a run as CSV rows "t,x,v,a,turning", and a last column "friction"
// when asked. Numbers are in the shortest form that reads back to the same
// double, so the file is exact and compact; or, when a number of
// significant digits is given, rounded to it for reading.
class CsvWriter {
public:
    // Where the text goes: returns false when it could not take all of it.
    using Sink = std::function<bool(const char* text, std::size_t size)>;

    // digits: significant digits (fewest_digits to most_digits of
    // rounded_number.h), or none for the exact numbers.
    explicit CsvWriter(Sink sink, std::optional<int> digits = std::nullopt);
    explicit CsvWriter(std::FILE* out, std::optional<int> digits = std::nullopt);
    ~CsvWriter();
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    void header();
    void header_with_friction();
    void row(const Sample& sample);
    void row(const Sample& sample, Friction friction);
    // Hands the rows written so far to the sink; false once the sink has
    // failed to take any text (nothing more is handed to it then).
    bool flush();
    // Whether the sink has failed to take some text: the rest is lost.
    bool failed() const { return failed_; }

private:
    void text(std::string_view s);
    void numbers(const Sample& sample);

    Sink sink_;
    bool failed_ = false;
    std::optional<int> digits_;
    std::array<char, 1 << 16> buffer_;
    std::size_t used_ = 0;
};

} // namespace vibrano
