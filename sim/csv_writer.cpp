#include "sim/csv_writer.h"

#include "sim/rounded_number.h"
#include "sim/shortest_number.h"

#include <algorithm>
#include <cstring>

namespace vibrano {
namespace {
// Four numbers, ",,,", ",1\n".
constexpr std::size_t longest_row = 4 * std::max(shortest_number_size, rounded_number_size) + 6;

// Writes one row with `number` writing each number; returns its end.
template <class Number> char* row_text(char* out, const Sample& s, Number number) {
    out = number(out, s.t);
    *out++ = ',';
    out = number(out, s.x);
    *out++ = ',';
    out = number(out, s.v);
    *out++ = ',';
    out = number(out, s.accel);
    std::memcpy(out, s.turning ? ",1\n" : ",0\n", 3);
    return out + 3;
}
} // namespace

CsvWriter::CsvWriter(std::FILE* out, std::optional<int> digits) : out_(out), digits_(digits) {}

CsvWriter::~CsvWriter() { flush(); }

void CsvWriter::text(const char* s, std::size_t n) {
    std::memcpy(buffer_.data() + used_, s, n);
    used_ += n;
}

void CsvWriter::header() { text("t,x,v,a,turning\n", 16); }

void CsvWriter::row(const Sample& s) {
    if (buffer_.size() - used_ < longest_row) flush();
    // Straight into the buffer: the numbers are most of a run's cost, and
    // write_shortest gives std::to_chars' bytes several times as fast.
    char* out = buffer_.data() + used_;
    if (digits_)
        out = row_text(out, s,
                       [d = *digits_](char* at, double v) { return write_rounded(at, v, d); });
    else
        out = row_text(out, s, [](char* at, double v) { return write_shortest(at, v); });
    used_ = out - buffer_.data();
}

void CsvWriter::flush() {
    std::fwrite(buffer_.data(), 1, used_, out_);
    used_ = 0;
    std::fflush(out_);
}

} // namespace vibrano
