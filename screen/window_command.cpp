#include "screen/window_command.h"

#include "screen/desktop_contrast.h"
#include "screen/language.h"
#include "screen/system.h"

#include "lesson/lesson_file.h"
#include "model/quoted_text.h"
#include "options/command_options.h"
#include "screen/lesson_files.h"
#include "vibrano_version.h"

#include <QFile>

#include <string>
#include <string_view>
#include <vector>

namespace vibrano {
namespace {

const char synopsis[] = "Usage: vibrano [--mass TEXT] [--k TEXT] [--x0 TEXT] [--v0 TEXT]\n"
                        "               [--friction none|low|moderate|high] [--drive F0:OMEGA]\n"
                        "               [--language CODE] [--high-contrast] [--zoom FACTOR|fit]\n"
                        "               [Qt options] [LESSON.vibrano]\n"
                        "\n"
                        "Opens the window: a mass on a spring, its displacement, velocity and\n"
                        "acceleration plotted against time. The options fill the parameter fields\n"
                        "and choose the friction from the list; nothing runs until RUN.\n"
                        "A drive drives every run of the window.\n"
                        "A lesson file sets the window up as a teacher saved it; the options\n"
                        "given beside it override its values. A lesson that cannot be read is\n"
                        "told, and the window opens without it.\n"
                        "vibrano-sim runs it without a window.\n"
                        "\n";
const char window_usage[] =
    "  --language CODE\n"
    "                the window's language: en, de, fr or es (default: the\n"
    "                desktop's, English where it is none of them)\n"
    "  --high-contrast\n"
    "                colours of high contrast (default: as the desktop asks)\n"
    "  --zoom FACTOR|fit\n"
    "                draw the title and the panel FACTOR times their size (0.5 to 4),\n"
    "                or as large as the screen takes them (default: 1)\n";
const char qt_usage[] = "\n"
                        "Qt's own options, such as -platform NAME or -display DISPLAY, go to Qt.\n";

std::string usage() {
    return synopsis + std::string(parameter_usage) + window_usage + answer_usage + qt_usage;
}

// The window's own options beside the parameters, known to both passes so
// that the first reads their values as values.
struct WindowOptions {
    CommandLine::Option language, high_contrast, zoom;
};

WindowOptions add_window_options(CommandLine& parser) {
    return {parser.add({"language"}, true), parser.add({"high-contrast"}, false),
            parser.add({"zoom"}, true)};
}

// The lesson at `path` in `settings`; a refused one is told on `err`, and
// returned to be told to the user who double-clicked it.
std::optional<LessonRefusal> open_lesson_file(const QString& path, WindowSettings& settings,
                                              std::FILE* err) {
    Lesson lesson;
    if (auto refusal = read_lesson_file(QFile::encodeName(path).toStdString(), lesson)) {
        std::fprintf(err, "vibrano: the lesson %s could not be opened: %s\n",
                     quote_typed(path.toStdString()).c_str(), refusal_text(*refusal).c_str());
        return refusal;
    }
    settings.preset = lesson.preset;
    settings.language = lesson.language;
    if (lesson.zoom) settings.zoom = *lesson.zoom;
    settings.shown = lesson.shown;
    settings.notes = lesson.notes;
    return std::nullopt;
}

// Why the lesson at `path` was refused, in the language the window opens in
// without it: the reason is worded before the window speaks, so it is read
// again in that language (`refusal` stays, should the file have changed).
QString refusal_for_user(const QString& path, const std::string& language, LessonRefusal refusal) {
    use_language(language);
    Lesson lesson;
    if (auto again = read_lesson_file(QFile::encodeName(path).toStdString(), lesson))
        refusal = std::move(*again);
    return lesson_refusal_text(path, refusal_text(refusal));
}

} // namespace

std::optional<int> answer_without_window(int argc, const char* const argv[], std::FILE* out,
                                         std::FILE* err) {
    // Qt's options are words after a single dash (-platform, -stylesheet):
    // read as letters run together, they could spell -h.
    CommandLine parser(CommandLine::SingleDash::word);
    const CommandOptions options(parser);
    add_window_options(parser);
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
    const WindowOptions window = add_window_options(parser);
    WindowSettings settings;
    std::string problem = parse_strictly(parser, texts, 1);
    // The lesson's values first, for the options beside it to override.
    QString lesson_path;
    std::optional<LessonRefusal> refused;
    if (problem.empty() && !parser.plain_arguments().empty()) {
        lesson_path = QString::fromStdString(parser.plain_arguments().front());
        refused = open_lesson_file(lesson_path, settings, err);
    }
    if (problem.empty()) problem = options.read(parser, settings.preset);
    if (problem.empty() && parser.is_set(window.language))
        problem = read_language(parser.value(window.language), settings.language);
    if (problem.empty() && parser.is_set(window.zoom))
        problem = read_zoom(parser.value(window.zoom), settings.zoom);
    if (problem.empty()) {
        settings.high_contrast = parser.is_set(window.high_contrast) || desktop_asks_high_contrast();
        if (refused)
            settings.lesson_refused = refusal_for_user(lesson_path, settings.language, *refused);
        return settings;
    }
    std::fprintf(err, "vibrano: %s\n\n%s", problem.c_str(), usage().c_str());
    return {};
}

} // namespace vibrano
