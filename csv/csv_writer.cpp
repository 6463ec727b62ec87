#include "csv/csv_writer.h"

#include "csv/rounded_number.h"
#include "csv/shortest_number.h"

#include <algorithm>
#include <cstring>

namespace vibrano {
namespace {
// Four numbers, ",,,", ",1", the friction column and "\n".
constexpr std::size_t longest_row =
    4 * std::max(shortest_number_size, rounded_number_size) + 3 + 2 + 10 + 1;

// Writes the four numbers with `number` writing each; returns their end.
template <class Number> char* numbers_text(char* out, const Sample& s, Number number) {
    out = number(out, s.t);
    *out++ = ',';
    out = number(out, s.x);
    *out++ = ',';
    out = number(out, s.v);
    *out++ = ',';
    return number(out, s.accel);
}
} // namespace

CsvWriter::CsvWriter(Sink sink, std::optional<int> digits)
    : sink_(std::move(sink)), digits_(digits) {}

CsvWriter::CsvWriter(std::FILE* out, std::optional<int> digits)
    : CsvWriter(
          [out](const char* text, std::size_t size) {
              // Flushed at once, so that a closed pipe or a full disk is
              // seen here; the caller still checks the stream at the end.
              const bool written = std::fwrite(text, 1, size, out) == size;
              return std::fflush(out) == 0 && written;
          },
          digits) {}

CsvWriter::~CsvWriter() { flush(); }

void CsvWriter::text(std::string_view s) {
    std::memcpy(buffer_.data() + used_, s.data(), s.size());
    used_ += s.size();
}

void CsvWriter::header() { text("t,x,v,a,turning\n"); }

void CsvWriter::header_with_friction() { text("t,x,v,a,turning,friction\n"); }

void CsvWriter::numbers(const Sample& s) {
    if (buffer_.size() - used_ < longest_row) flush();
    // Straight into the buffer: the numbers are most of a run's cost, and
    // write_shortest gives std::to_chars' bytes several times as fast.
    char* out = buffer_.data() + used_;
    if (digits_)
        out = numbers_text(out, s,
                           [d = *digits_](char* at, double v) { return write_rounded(at, v, d); });
    else
        out = numbers_text(out, s, [](char* at, double v) { return write_shortest(at, v); });
    used_ = std::size_t(out - buffer_.data());
    text(s.turning ? ",1" : ",0");
}

void CsvWriter::row(const Sample& s) {
    numbers(s);
    text("\n");
}

void CsvWriter::row(const Sample& s, Friction friction) {
    numbers(s);
    text(",");
    text(friction_name(friction));
    text("\n");
}

bool CsvWriter::flush() {
    if (!failed_ && used_ > 0) failed_ = !sink_(buffer_.data(), used_);
    used_ = 0;
    return !failed_;
}

} // namespace vibrano
