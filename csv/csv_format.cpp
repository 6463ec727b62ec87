/*
 * Joins header names and appends numbers to a CsvLine, both as the CsvFormat spells them.
 */
#include "csv/csv_format.h"

namespace vibrano {

std::string csv_header(std::span<const std::string_view> names, const CsvFormat& format) {
    std::string line;
    for (std::string_view name : names) {
        // A separator goes before every name but the first.
        if (!line.empty()) line += format.separator();
        line += name;
    }
    return line + "\n";
}

void CsvLine::number(double value) {
    char buf[csv_number_size];
    text_.append(buf, write_number(buf, value, format_));
}

} // namespace vibrano
