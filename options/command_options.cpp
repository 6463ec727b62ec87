#include "options/command_options.h"

#include "model/quoted_text.h"

namespace vibrano {

// The usage texts are written out by hand; the command line only reads.
const char parameter_usage[] =
    "  --mass TEXT   Mass [kg], read as the window reads its fields (default 5)\n"
    "  --k TEXT      Spring constant k [N/m] (default 3)\n"
    "  --x0 TEXT     Initial displacement xo [m] (default 1)\n"
    "  --v0 TEXT     Initial velocity vo [m/s] (default 0)\n"
    "  --friction L  none, low, moderate or high (default none)\n";

const char answer_usage[] = "  --help        print this text\n"
                            "  --version     print the version\n";

CommandOptions::CommandOptions(CommandLine& line)
    : mass_(line.add({"mass"}, true)), k_(line.add({"k"}, true)), x0_(line.add({"x0"}, true)),
      v0_(line.add({"v0"}, true)), friction_(line.add({"friction"}, true)),
      help_(line.add({"h", "help"}, false)), version_(line.add({"version"}, false)) {}

std::string CommandOptions::read(const CommandLine& line, Preset& preset) const {
    const CommandLine::Option fields[4] = {mass_, k_, x0_, v0_};
    for (std::size_t f = 0; f < 4; ++f)
        if (line.is_set(fields[f])) preset.texts[f] = line.value(fields[f]);
    if (line.is_set(friction_)) {
        const std::string name = line.value(friction_);
        preset.friction = friction_named(name);
        if (!preset.friction) return "Unknown friction level: " + quote_typed(name);
    }
    return {};
}

std::string parse_strictly(CommandLine& line, const std::vector<std::string>& arguments) {
    if (!line.parse(arguments)) {
        // The first unknown option alone, quoted in short: it may be a pasted page.
        return line.unknown_names().empty()
                   ? line.value_error()
                   : "Unknown option: " + quote_typed(line.unknown_names().front());
    }
    if (!line.plain_arguments().empty())
        return "Unexpected argument: " + quote_typed(line.plain_arguments().front());
    return {};
}

int output_written(const char* program, std::FILE* out, std::FILE* err) {
    if (std::fflush(out) == 0 && !std::ferror(out)) return 0;
    std::fprintf(err, "%s: the output could not be written.\n", program);
    return 1;
}

} // namespace vibrano
