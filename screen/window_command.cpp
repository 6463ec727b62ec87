#include "screen/window_command.h"

#include "screen/system.h"

#include "options/command_options.h"
#include "vibrano_version.h"

#include <string>
#include <string_view>
#include <vector>

namespace vibrano {
namespace {

const char synopsis[] = "Usage: vibrano [--mass TEXT] [--k TEXT] [--x0 TEXT] [--v0 TEXT]\n"
                        "               [--friction none|low|moderate|high] [--drive F0:OMEGA]\n"
                        "               [--zoom FACTOR|fit] [Qt options]\n"
                        "\n"
                        "Opens the window: a mass on a spring, its displacement, velocity and\n"
                        "acceleration plotted against time. The options fill the parameter fields\n"
                        "and choose the friction from the list; nothing runs until RUN.\n"
                        "A drive drives every run of the window.\n"
                        "vibrano-sim runs it without a window.\n"
                        "\n";
const char window_usage[] =
    "  --zoom FACTOR|fit\n"
    "                draw the title and the panel FACTOR times their size (0.5 to 4),\n"
    "                or as large as the screen takes them (default: 1)\n";
const char qt_usage[] = "\n"
                        "Qt's own options, such as -platform NAME or -display DISPLAY, go to Qt.\n";

// The window's own option beside those both programs take.
CommandLine::Option add_zoom_option(CommandLine& parser) { return parser.add({"zoom"}, true); }

std::string usage() {
    return synopsis + std::string(parameter_usage) + window_usage + answer_usage + qt_usage;
}

} // namespace

std::optional<int> answer_without_window(int argc, const char* const argv[], std::FILE* out,
                                         std::FILE* err) {
    // Qt's options are words after a single dash (-platform, -stylesheet):
    // read as letters run together, they could spell -h.
    CommandLine parser(CommandLine::SingleDash::word);
    const CommandOptions options(parser);
    add_zoom_option(parser);
    parser.parse({argv, argv + argc}); // Qt's options are unknown here; the second pass judges
    // As in vibrano-sim, help comes before the version.
    if (options.asks_help(parser)) {
        std::fputs(usage().c_str(), out);
        return output_written("vibrano", out, err);
    }
    if (options.asks_version(parser)) {
        std::fprintf(out, "vibrano %s\n", version);
        return output_written("vibrano", out, err);
    }
    if (!display_named(argc, argv)) {
        std::fputs("vibrano: there is no display to open the window on (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set); vibrano-sim runs the simulation without one.\n",
                   err);
        return 1;
    }
    return {};
}

std::optional<WindowSettings> window_settings(const QStringList& arguments, std::FILE* err) {
    std::vector<std::string> texts;
    for (const QString& argument : arguments) texts.push_back(argument.toStdString());
    CommandLine parser;
    const CommandOptions options(parser);
    const CommandLine::Option zoom = add_zoom_option(parser);
    WindowSettings settings;
    std::string problem = parse_strictly(parser, texts);
    if (problem.empty()) problem = options.read(parser, settings.preset);
    if (problem.empty() && parser.is_set(zoom))
        problem = read_zoom(parser.value(zoom), settings.zoom);
    if (problem.empty()) return settings;
    std::fprintf(err, "vibrano: %s\n\n%s", problem.c_str(), usage().c_str());
    return {};
}

} // namespace vibrano
