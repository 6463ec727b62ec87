#pragma once
#include <string>
#include <vector>

namespace vibrano {

// What vibrano-sim takes from the system it runs on, the one place where
// POSIX and Windows differ for it.

// The command line, the program's name first, in UTF-8: argv as it is on
// POSIX; on Windows, whose argv holds the ANSI code page's approximation of
// the text, the wide command line, so that any --graph file name reaches the
// file as typed.
std::vector<std::string> program_arguments(int argc, char* argv[]);

// Makes stdout write bytes as they are: on Windows, rows end in LF alone, as
// everywhere (the C library would write CR LF in text mode).
void write_stdout_as_bytes();

} // namespace vibrano
