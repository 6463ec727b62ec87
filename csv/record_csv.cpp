/*
 * Replays a RunRecord into a CsvWriter, choosing the header and row form once from whether the
 * friction changed.
 */
#include "csv/record_csv.h"

namespace vibrano {

void write_record(CsvWriter& csv, const RunRecord& record) {
    const bool with_friction = record.friction_changed();
    if (with_friction)
        csv.header_with_friction();
    else
        csv.header();
    record.replay([&](const Sample& sample, Friction friction) {
        if (with_friction)
            csv.row(sample, friction);
        else
            csv.row(sample);
        // Returning false stops the replay once the sink has failed.
        return !csv.failed();
    });
}

} // namespace vibrano
