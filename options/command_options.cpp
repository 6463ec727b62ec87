/*
 * Registers the run's parameter options, with help and version, on a shared CommandLine, then
 * copies what was set into a Preset once the caller has parsed that line. The constructor must run
 * before parsing, because the stored Option indices are what every later read looks up. The free
 * helpers return an empty text or a zero exit code on success, and a message otherwise.
 */
#include "options/command_options.h"

#include "model/quoted_text.h"

#include <charconv>
#include <cmath>

namespace vibrano {

// The usage texts are written out by hand; the command line only reads.
const char parameter_usage[] =
    "  --mass TEXT   Mass [kg], read as the window reads its fields (default 5)\n"
    "  --k TEXT      Spring constant k [N/m] (default 3)\n"
    "  --x0 TEXT     Initial displacement xo [m] (default 1)\n"
    "  --v0 TEXT     Initial velocity vo [m/s] (default 0)\n"
    "  --friction L  none, low, moderate or high (default none)\n"
    "  --drive F0:OMEGA\n"
    "                drive the mass with the force F0 cos(OMEGA t), F0 in N and\n"
    "                OMEGA in rad/s (default: no drive)\n";

const char answer_usage[] = "  --help        print this text\n"
                            "  --version     print the version\n";

CommandOptions::CommandOptions(CommandLine& line)
    : mass_(line.add({"mass"}, true)), k_(line.add({"k"}, true)), x0_(line.add({"x0"}, true)),
      v0_(line.add({"v0"}, true)), friction_(line.add({"friction"}, true)),
      drive_(line.add({"drive"}, true)),
      help_(line.add({"h", "help"}, false)), version_(line.add({"version"}, false)) {}

std::string CommandOptions::read(const CommandLine& line, Preset& preset) const {
    // Same order as Preset::texts (mass, k, xo, vo); fields not given keep the preset's start
    // texts.
    const CommandLine::Option fields[4] = {mass_, k_, x0_, v0_};
    for (std::size_t f = 0; f < 4; ++f)
        if (line.is_set(fields[f])) preset.texts[f] = line.value(fields[f]);
    if (line.is_set(friction_)) {
        const std::string name = line.value(friction_);
        preset.friction = friction_named(name);
        if (!preset.friction) return "Unknown friction level: " + quote_typed(name);
    }
    if (line.is_set(drive_)) {
        preset.drive.emplace();
        if (std::string problem = read_drive(line.value(drive_), *preset.drive); !problem.empty())
            return problem;
    }
    return {};
}

std::string read_drive(std::string_view text, Drive& drive) {
    // Plain numbers, as the runner's other numbers: a field's reading would
    // take "2x" for 2, and a drive typed wrong should not run.
    const auto number = [](std::string_view part, double& value) {
        const char* end = part.data() + part.size();
        auto [ptr, ec] = std::from_chars(part.data(), end, value);
        // from_chars takes no leading '+' or space, and ptr == end rejects trailing text ("2x");
        // isfinite drops the "inf" and "nan" that from_chars accepts.
        return ec == std::errc() && ptr == end && !part.empty() && std::isfinite(value);
    };
    // Split at the first colon, so "1:2:3" leaves "2:3" for omega, which fails.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos ||
        !number(text.substr(0, colon), drive.force) ||
        !number(text.substr(colon + 1), drive.omega))
        return "--drive takes F0:OMEGA, a force in N and a frequency in rad/s: " +
               quote_typed(text);
    return {};
}

std::string parse_strictly(CommandLine& line, const std::vector<std::string>& arguments,
                           std::size_t plain_allowed) {
    if (!line.parse(arguments)) {
        // The first unknown option alone, quoted in short: it may be a pasted page.
        return line.unknown_names().empty()
                   ? line.value_error()
                   : "Unknown option: " + quote_typed(line.unknown_names().front());
    }
    if (line.plain_arguments().size() > plain_allowed)
        return "Unexpected argument: " + quote_typed(line.plain_arguments()[plain_allowed]);
    return {};
}

int output_written(const char* program, std::FILE* out, std::FILE* err) {
    // ferror also catches a write that failed before this flush, which fflush alone would not
    // report.
    if (std::fflush(out) == 0 && !std::ferror(out)) return 0;
    std::fprintf(err, "%s: the output could not be written.\n", program);
    return 1;
}

} // namespace vibrano
