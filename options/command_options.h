#pragma once
#include "options/preset.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace vibrano {

// The options both programs take, on Qt Core's command-line parser: a run's
// parameters (--mass --k --x0 --v0 --friction), --help (-h) and --version.
// Each program adds its own options to the same parser.
class CommandOptions {
public:
    // Adds the options to `parser`.
    explicit CommandOptions(QCommandLineParser& parser);

    // The following read a parser that has parsed.
    // The preset the options make, or the reason they make none.
    QString read(const QCommandLineParser& parser, Preset& preset) const;
    bool asks_help(const QCommandLineParser& parser) const { return parser.isSet(help_); }
    bool asks_version(const QCommandLineParser& parser) const { return parser.isSet(version_); }

private:
    QCommandLineOption mass_, k_, x0_, v0_, friction_, help_, version_;
};

// The usage text's lines of a run's parameters, and of --help and --version.
extern const char parameter_usage[];
extern const char answer_usage[];

// Parses `arguments` (the program's name first) and refuses options the parser
// does not know and arguments that are no option's value. Returns the reason
// the command line is not one, or an empty text.
QString parse_strictly(QCommandLineParser& parser, const QStringList& arguments);

// A command-line text quoted as the window quotes a field's text.
QString quoted_argument(const QString& text);

// The exit code once everything is written to `out`: 0, or 1 with a message
// on `err` from `program` when something did not reach the output (a full
// disk, a closed pipe).
int output_written(const char* program, std::FILE* out, std::FILE* err);

} // namespace vibrano
