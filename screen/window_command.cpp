#include "screen/window_command.h"

#include "vibrano_version.h"

#include <string_view>

namespace vibrano {
namespace {

const char usage[] = "Usage: vibrano [--help] [--version] [Qt options]\n"
                     "\n"
                     "Opens the window: a mass on a spring, its displacement, velocity and\n"
                     "acceleration plotted against time. vibrano-sim runs it without a window.\n"
                     "\n"
                     "  --help        print this text\n"
                     "  --version     print the version\n"
                     "\n"
                     "Qt's own options, such as -platform NAME or -display DISPLAY, go to Qt.\n";

} // namespace

std::optional<int> answer_without_window(int argc, const char* const argv[], std::FILE* out) {
    bool help = false, version_asked = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        help = help || argument == "--help" || argument == "-h";
        version_asked = version_asked || argument == "--version";
    }
    // As in vibrano-sim, help comes before the version.
    if (help) {
        std::fputs(usage, out);
        return 0;
    }
    if (version_asked) {
        std::fprintf(out, "vibrano %s\n", version);
        return 0;
    }
    return {};
}

} // namespace vibrano
