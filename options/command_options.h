#pragma once
#include "options/command_line.h"
#include "options/preset.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vibrano {

// The options both programs take: a run's parameters (--mass --k --x0 --v0
// --friction --drive), --help (-h) and --version. Each program adds its own options
// to the same command line.
class CommandOptions {
public:
    // Adds the options to `line`.
    explicit CommandOptions(CommandLine& line);

    // The following read a command line that has been parsed.
    // The preset the options make, or the reason they make none.
    std::string read(const CommandLine& line, Preset& preset) const;
    bool asks_help(const CommandLine& line) const { return line.is_set(help_); }
    bool asks_version(const CommandLine& line) const { return line.is_set(version_); }

private:
    CommandLine::Option mass_, k_, x0_, v0_, friction_, drive_, help_, version_;
};

// Reads "F0:OMEGA" (N, rad/s; any finite numbers) into `drive`, or returns
// the reason the text is not one.
std::string read_drive(std::string_view text, Drive& drive);

// The usage text's lines of a run's parameters, and of --help and --version.
extern const char parameter_usage[];
extern const char answer_usage[];

// Parses `arguments` (the program's name first) and refuses options `line`
// does not know and arguments that are no option's value beyond the first
// `plain_allowed`. Returns the reason the command line is not one, or an
// empty text.
std::string parse_strictly(CommandLine& line, const std::vector<std::string>& arguments,
                           std::size_t plain_allowed = 0);

// The exit code once everything is written to `out`: 0, or 1 with a message
// on `err` from `program` when something did not reach the output (a full
// disk, a closed pipe).
int output_written(const char* program, std::FILE* out, std::FILE* err);

} // namespace vibrano
