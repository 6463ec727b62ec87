#pragma once
#include "csv/csv_writer.h"
#include "model/run_record.h"

namespace vibrano {

// Writes a recorded run as the runner writes the same run: the header, then
// the start and every finished iteration, made again one row at a time, so
// that no row is held. When the friction changed during the run, each row
// ends with the friction it had. Stops early once the writer has failed.
void write_record(CsvWriter& csv, const RunRecord& record);

} // namespace vibrano
