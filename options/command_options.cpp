#include "options/command_options.h"

#include "model/quoted_text.h"

namespace vibrano {

// The usage texts are written out by hand; the parser only reads.
const char parameter_usage[] =
    "  --mass TEXT   Mass [kg], read as the window reads its fields (default 5)\n"
    "  --k TEXT      Spring constant k [N/m] (default 3)\n"
    "  --x0 TEXT     Initial displacement xo [m] (default 1)\n"
    "  --v0 TEXT     Initial velocity vo [m/s] (default 0)\n"
    "  --friction L  none, low, moderate or high (default none)\n";

const char answer_usage[] = "  --help        print this text\n"
                            "  --version     print the version\n";

CommandOptions::CommandOptions(QCommandLineParser& parser)
    : mass_("mass", {}, "TEXT"), k_("k", {}, "TEXT"), x0_("x0", {}, "TEXT"), v0_("v0", {}, "TEXT"),
      friction_("friction", {}, "L"), help_({"h", "help"}, {}), version_("version", {}) {
    parser.addOptions({mass_, k_, x0_, v0_, friction_, help_, version_});
}

QString CommandOptions::read(const QCommandLineParser& parser, Preset& preset) const {
    const QCommandLineOption* fields[4] = {&mass_, &k_, &x0_, &v0_};
    for (std::size_t f = 0; f < 4; ++f)
        if (parser.isSet(*fields[f])) preset.texts[f] = parser.value(*fields[f]).toStdString();
    if (parser.isSet(friction_)) {
        const QString name = parser.value(friction_);
        preset.friction = friction_named(name.toStdString());
        if (!preset.friction) return "Unknown friction level: " + quoted_argument(name);
    }
    return {};
}

QString parse_strictly(QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.parse(arguments)) {
        // Qt's own text would echo an unknown option whole, however long.
        const QStringList unknown = parser.unknownOptionNames();
        return unknown.isEmpty() ? parser.errorText()
                                 : "Unknown option: " + quoted_argument(unknown.first());
    }
    if (!parser.positionalArguments().isEmpty())
        return "Unexpected argument: " + quoted_argument(parser.positionalArguments().first());
    return {};
}

QString quoted_argument(const QString& text) {
    return QString::fromStdString(quote_typed(text.toStdString()));
}

int output_written(const char* program, std::FILE* out, std::FILE* err) {
    if (std::fflush(out) == 0 && !std::ferror(out)) return 0;
    std::fprintf(err, "%s: the output could not be written.\n", program);
    return 1;
}

} // namespace vibrano
