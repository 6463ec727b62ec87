#include "sim/csv_writer.h"

#include <charconv>
#include <cstring>

namespace vibrano {
namespace {
constexpr std::size_t longest_row = 4 * 25 + 4; // four doubles at most 24 characters each
} // namespace

CsvWriter::CsvWriter(std::FILE* out) : out_(out) {}

CsvWriter::~CsvWriter() { flush(); }

void CsvWriter::text(const char* s, std::size_t n) {
    std::memcpy(buffer_.data() + used_, s, n);
    used_ += n;
}

void CsvWriter::header() { text("t,x,v,a,turning\n", 16); }

void CsvWriter::number(double value) {
    used_ = std::to_chars(buffer_.data() + used_, buffer_.data() + buffer_.size(), value).ptr -
            buffer_.data();
}

void CsvWriter::row(const RunSample& s) {
    if (buffer_.size() - used_ < longest_row) flush();
    number(s.t);
    text(",", 1);
    number(s.x);
    text(",", 1);
    number(s.v);
    text(",", 1);
    number(s.accel);
    text(s.turning ? ",1\n" : ",0\n", 3);
}

void CsvWriter::flush() {
    std::fwrite(buffer_.data(), 1, used_, out_);
    used_ = 0;
    std::fflush(out_);
}

bool CsvWriter::ok() const { return !std::ferror(out_); }

} // namespace vibrano
