#pragma once
#include "csv/csv_format.h"
#include "model/energy.h"
#include "model/friction.h"
#include "model/run_stepper.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string_view>

namespace vibrano {

// Writes a run as CSV rows "t,x,v,a,turning", with the columns
// "kinetic,potential,total" after "a" or a last column "friction" when asked.
// Numbers are in the shortest form that reads back to the same double, so the
// file is exact and compact; or, when a number of significant digits is
// given, rounded to it for reading. The format also says whether the fields
// are parted by commas, or by semicolons around decimal commas.
class CsvWriter {
public:
    // Where the text goes: returns false when it could not take all of it.
    using Sink = std::function<bool(const char* text, std::size_t size)>;

    explicit CsvWriter(Sink sink, const CsvFormat& format = {});
    explicit CsvWriter(std::FILE* out, const CsvFormat& format = {});
    ~CsvWriter();
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    void header();
    void header_with_friction();
    void header_with_energy();
    void row(const Sample& sample);
    void row(const Sample& sample, Friction friction);
    void row(const Sample& sample, const Energy& energy);
    // Hands the rows written so far to the sink; false once the sink has
    // failed to take any text (nothing more is handed to it then).
    bool flush();
    // Whether the sink has failed to take some text: the rest is lost.
    bool failed() const { return failed_; }

private:
    void text(std::string_view s);
    void names(bool energy, bool friction);
    // The row up to its turning column, with the energies when given.
    void fields(const Sample& sample, const Energy* energy);

    Sink sink_;
    bool failed_ = false;
    CsvFormat format_;
    std::array<char, 1 << 16> buffer_;
    std::size_t used_ = 0;
};

} // namespace vibrano
