#pragma once
#include "model/run_stepper.h"

#include <array>
#include <cstddef>
#include <cstdio>

namespace vibrano {

// Writes a run as CSV rows "t,x,v,a,turning". Numbers are in the shortest form
// that reads back to the same double, so the file is exact and compact.
class CsvWriter {
public:
    explicit CsvWriter(std::FILE* out);
    ~CsvWriter();
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    void header();
    void row(const Sample& sample);
    void flush();

private:
    void text(const char* s, std::size_t n);

    std::FILE* out_;
    std::array<char, 1 << 16> buffer_;
    std::size_t used_ = 0;
};

} // namespace vibrano
