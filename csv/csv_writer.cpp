#include "csv/csv_writer.h"

#include <cstring>
#include <vector>

namespace vibrano {
namespace {
// Seven numbers, their six separators, the turning column, the friction
// column and "\n".
constexpr std::size_t longest_row = 7 * csv_number_size + 6 + 2 + 10 + 1;
} // namespace

CsvWriter::CsvWriter(Sink sink, const CsvFormat& format)
    : sink_(std::move(sink)), format_(format) {}

CsvWriter::CsvWriter(std::FILE* out, const CsvFormat& format)
    : CsvWriter(
          [out](const char* text, std::size_t size) {
              // Flushed at once, so that a closed pipe or a full disk is
              // seen here; the caller still checks the stream at the end.
              const bool written = std::fwrite(text, 1, size, out) == size;
              return std::fflush(out) == 0 && written;
          },
          format) {}

CsvWriter::~CsvWriter() { flush(); }

void CsvWriter::text(std::string_view s) {
    std::memcpy(buffer_.data() + used_, s.data(), s.size());
    used_ += s.size();
}

void CsvWriter::names(bool energy, bool friction) {
    std::vector<std::string_view> columns{"t", "x", "v", "a"};
    if (energy) columns.insert(columns.end(), {"kinetic", "potential", "total"});
    columns.push_back("turning");
    if (friction) columns.push_back("friction");
    text(csv_header(columns, format_));
}

void CsvWriter::header() { names(false, false); }

void CsvWriter::header_with_friction() { names(false, true); }

void CsvWriter::header_with_energy() { names(true, false); }

void CsvWriter::fields(const Sample& s, const Energy* energy) {
    if (buffer_.size() - used_ < longest_row) flush();
    // Straight into the buffer: the numbers are most of a run's cost, and
    // write_shortest gives std::to_chars' bytes several times as fast.
    char* out = buffer_.data() + used_;
    const char separator = format_.separator();
    const auto number = [&](double value) {
        out = write_number(out, value, format_);
        *out++ = separator;
    };
    number(s.t);
    number(s.x);
    number(s.v);
    number(s.accel);
    if (energy) {
        number(energy->kinetic);
        number(energy->potential);
        number(energy->total);
    }
    *out++ = s.turning ? '1' : '0';
    used_ = std::size_t(out - buffer_.data());
}

void CsvWriter::row(const Sample& s) {
    fields(s, nullptr);
    text("\n");
}

void CsvWriter::row(const Sample& s, Friction friction) {
    fields(s, nullptr);
    const char separator = format_.separator();
    text({&separator, 1});
    text(friction_name(friction));
    text("\n");
}

void CsvWriter::row(const Sample& s, const Energy& energy) {
    fields(s, &energy);
    text("\n");
}

bool CsvWriter::flush() {
    if (!failed_ && used_ > 0) failed_ = !sink_(buffer_.data(), used_);
    used_ = 0;
    return !failed_;
}

} // namespace vibrano
