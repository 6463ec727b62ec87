/*
 * Removes the period from a report when the lesson hides it: the summary is cut at carriage
 * returns and rejoined without its fourth line, and the closed form is dropped.
 */
#include "lesson/shown_report.h"

namespace vibrano {

ReportTexts shown_report(ReportTexts texts, const Shown& shown) {
    if (shown.period) return texts;
    // The summary's fourth line is the period's (report_texts).
    std::string summary;
    std::size_t start = 0;
    for (int line = 0; start <= texts.summary.size(); ++line) {
        const std::size_t end = std::min(texts.summary.find('\r', start), texts.summary.size());
        if (line != 3) {
            if (!summary.empty()) summary += '\r';
            summary += texts.summary.substr(start, end - start);
        }
        start = end + 1;
    }
    return {summary, {}};
}

} // namespace vibrano
