#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace vibrano {

// vibrano-sim: loads the parameters as RESET does, runs the model's run
// arithmetic and prints the run as CSV, or the report with --report. Refusals,
// usage errors and the warnings of a decimal comma and of a step too coarse
// for the spring (after which the run goes on) are written to `err`.
// Returns the exit code: 0 done, 1 the output could not be written or the
// motion outgrew the range of numbers, 2 refused parameters, bad usage, or a
// graph span too long to fill without --steps.
// `arguments` are the command line's, the program's name first, in UTF-8.
int run_sim(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err);

} // namespace vibrano
