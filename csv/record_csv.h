#pragma once
#include "csv/csv_writer.h"
#include "model/run_record.h"

namespace vibrano {

// Writes a recorded run as the runner writes the same run: the header, then
// every moment kept, the start first. When the friction changed during the
// run, each row ends with the friction it had.
void write_record(CsvWriter& csv, const RunRecord& record);

} // namespace vibrano
