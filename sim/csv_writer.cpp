#include "sim/csv_writer.h"

#include "sim/shortest_number.h"

#include <cstring>

namespace vibrano {
namespace {
constexpr std::size_t longest_row = 4 * shortest_number_size + 6; // four numbers, ",,,", ",1\n"
} // namespace

CsvWriter::CsvWriter(std::FILE* out) : out_(out) {}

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
    out = write_shortest(out, s.t);
    *out++ = ',';
    out = write_shortest(out, s.x);
    *out++ = ',';
    out = write_shortest(out, s.v);
    *out++ = ',';
    out = write_shortest(out, s.accel);
    std::memcpy(out, s.turning ? ",1\n" : ",0\n", 3);
    used_ = out + 3 - buffer_.data();
}

void CsvWriter::flush() {
    std::fwrite(buffer_.data(), 1, used_, out_);
    used_ = 0;
    std::fflush(out_);
}

} // namespace vibrano
