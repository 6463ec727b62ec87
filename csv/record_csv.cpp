#include "csv/record_csv.h"

namespace vibrano {

void write_record(CsvWriter& csv, const RunRecord& record) {
    if (!record.friction_changed()) {
        csv.header();
        for (std::size_t i = 0; i < record.size(); ++i) csv.row(record[i]);
        return;
    }
    csv.header_with_friction();
    for (std::size_t i = 0; i < record.size(); ++i) csv.row(record[i], record.friction_of(i));
}

} // namespace vibrano
