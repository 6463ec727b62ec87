#pragma once
#include "lesson/lesson.h"
#include "model/report.h"

namespace vibrano {

// The report as students may see it: without the period, its summary has no
// period's line and there is no closed form, whose omega is 2 pi over it.
ReportTexts shown_report(ReportTexts texts, const Shown& shown);

} // namespace vibrano
