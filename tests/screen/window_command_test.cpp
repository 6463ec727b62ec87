// vibrano's command line: what is answered before Qt looks for a display
// (--help, --version, the refusal to start without one), and the preset that
// the options left once Qt has taken its own make.
#include "screen/window_command.h"

#include "model_fixtures.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace vibrano {
namespace {

using fixtures::start_texts;
using fixtures::Texts;

const Texts preset_texts{"2", "8", "0.5", "-1"};

// Reads the file from its start and then closes it, so each temporary file is read this way once
// and is not used again.
std::string contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += char(c);
    std::fclose(file);
    return text;
}

// rfind from position 0 can match only at the start, so this is a prefix test; an empty start
// always matches.
bool starts_with(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// The environment's display variables, set for one test and put back after.
class DisplayVariables {
public:
    // Each of the three variables is saved, with whether it was set, and removed; only DISPLAY is
    // put back, and only when a value is given, so a null display leaves none of them set.
    explicit DisplayVariables(const char* display) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            saved[i] = qgetenv(names[i]);
            was_set[i] = qEnvironmentVariableIsSet(names[i]);
            qunsetenv(names[i]);
        }
        if (display) qputenv("DISPLAY", display);
    }
    // was_set tells an unset variable from one set to an empty value, which qgetenv returns alike.
    ~DisplayVariables() {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (was_set[i])
                qputenv(names[i], saved[i]);
            else
                qunsetenv(names[i]);
        }
    }

private:
    // The order of the names gives the index into saved and was_set.
    static constexpr std::array<const char*, 3> names{"DISPLAY", "WAYLAND_DISPLAY",
                                                      "QT_QPA_PLATFORM"};
    std::array<QByteArray, 3> saved;
    std::array<bool, 3> was_set{};
};

// answer_without_window returns no code when the window should open, and an exit code when it has
// answered on its own.
TEST(WindowCommand, AnswersBeforeLookingForADisplay) {
    enum class Answer { Window, Usage, Version, NoDisplay };
    struct Case {
        const char* name;
        std::vector<const char*> args;
        const char* display; // DISPLAY, or none of the three variables
        Answer answer;
    };
    // Help wins over version in either order, version is found after Qt's options and after
    // parameters, and naming a platform counts as having a display.
    const Case cases[] = {
        {"help without a display", {"--help"}, nullptr, Answer::Usage},
        {"short help", {"-h"}, nullptr, Answer::Usage},
        {"help before the version", {"--version", "--help"}, nullptr, Answer::Usage},
        {"version after a Qt option", {"-platform", "xcb", "--version"}, nullptr, Answer::Version},
        {"version after the parameters", {"--mass", "2", "--version"}, nullptr, Answer::Version},
        {"no display", {}, nullptr, Answer::NoDisplay},
        {"no display, parameters", {"--k", "8"}, nullptr, Answer::NoDisplay},
        {"a window system named", {"-platform", "offscreen"}, nullptr, Answer::Window},
        {"named with two dashes", {"--platform", "offscreen"}, nullptr, Answer::Window},
        {"a display", {}, ":0", Answer::Window},
        // "--help" is the mass's text here, as vibrano-sim reads it.
        {"an option's value", {"--mass", "--help"}, ":0", Answer::Window},
        // Qt's option, whose letters hold an h.
        {"a Qt option with an h", {"-stylesheet", "look.qss"}, ":0", Answer::Window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so each case's variables are put back before the next case
        // sets its own.
        const DisplayVariables variables(c.display);
        std::vector<const char*> argv{"vibrano"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        // argv[0] is the program's name, as on a real command line; the answer is written to
        // temporary files so that it can be read back.
        const std::optional<int> code =
            answer_without_window(int(argv.size()), argv.data(), out, err);
        // Both files are read, and so closed, before any check.
        const std::string printed = contents(out), told = contents(err);
        switch (c.answer) {
        case Answer::Window:
            EXPECT_EQ(code, std::nullopt);
            EXPECT_EQ(printed + told, "");
            break;
        case Answer::Usage:
            EXPECT_EQ(code, 0);
            EXPECT_TRUE(starts_with(printed, "Usage: vibrano [--mass TEXT]")) << printed;
            EXPECT_EQ(told, "");
            break;
        case Answer::Version:
            EXPECT_EQ(code, 0);
            EXPECT_TRUE(starts_with(printed, "vibrano ")) << printed;
            // The only newline is the last character, so the version takes exactly one line;
            // starts_with has already required text before it.
            EXPECT_EQ(printed.find('\n'), printed.size() - 1) << printed;
            EXPECT_EQ(told, "");
            break;
        case Answer::NoDisplay:
            EXPECT_EQ(code, 1);
            EXPECT_EQ(printed, "");
            EXPECT_TRUE(starts_with(told, "vibrano: ")) << told;
            EXPECT_EQ(told.find('\n'), told.size() - 1) << "one line: " << told;
            EXPECT_NE(told.find("vibrano-sim"), std::string::npos) << told;
            break;
        }
    }
}

TEST(WindowCommand, AnAnswerThatCannotBeWrittenExitsWithOne) {
    for (const char* option : {"--help", "--version"}) {
        const char* argv[] = {"vibrano", option};
        // /dev/full opens, but every write to it fails for lack of space; without the device the
        // test stops here.
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_TRUE(full);
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(answer_without_window(2, argv, full, err), 1) << option;
        std::fclose(full);
        // The failure is reported on the error stream, which can still be written.
        EXPECT_EQ(contents(err), "vibrano: the output could not be written.\n") << option;
    }
}

// What window_settings makes of a command line that Qt has read.
struct Launch {
    std::optional<WindowSettings> settings;
    std::string err;
};

// Qt's argument list begins with the program's name, so one is put first; whatever window_settings
// writes to its error stream is collected with the settings.
Launch launch(const std::vector<QString>& args) {
    QStringList arguments{"vibrano"};
    for (const QString& a : args) arguments << a;
    std::FILE* err = std::tmpfile();
    std::optional<WindowSettings> settings = window_settings(arguments, err);
    return {std::move(settings), contents(err)};
}

// No options leave the start values and no friction; all five options give the preset's texts in
// the order mass, k, x0, v0.
TEST(WindowCommand, OptionsMakeThePreset) {
    struct Case {
        const char* name;
        std::vector<QString> args;
        Texts texts;
        std::optional<Friction> friction;
    };
    const Case cases[] = {
        {"none", {}, start_texts, std::nullopt},
        {"all five",
         {"--mass", "2", "--k", "8", "--x0", "0.5", "--v0", "-1", "--friction", "low"},
         preset_texts,
         Friction::low},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Launch l = launch(c.args);
        ASSERT_TRUE(l.settings) << l.err;
        EXPECT_EQ(l.err, "");
        EXPECT_EQ(l.settings->preset.texts, c.texts);
        EXPECT_EQ(l.settings->preset.friction, c.friction);
    }
}

TEST(WindowCommand, HighContrastByTheOptionOrTheDesktopsTheme) {
    // No session bus answers here: the portal says nothing.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS"), theme = qgetenv("GTK_THEME");
    // The bus address points at a path that does not exist, so only GTK_THEME and the option can
    // decide; a theme naming HighContrast, alone or after a colon, turns it on, and a dark theme
    // does not.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vibrano-test-bus");
    struct Case {
        const char* theme; // none: unset
        std::vector<QString> args;
        bool high_contrast;
    };
    const Case cases[] = {
        {nullptr, {}, false},
        {nullptr, {"--high-contrast"}, true},
        {"Adwaita:dark", {}, false},
        {"HighContrast", {}, true},
        {"Adwaita:HighContrastInverse", {"--mass", "2"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme ? c.theme : "no theme");
        if (c.theme)
            qputenv("GTK_THEME", c.theme);
        else
            qunsetenv("GTK_THEME");
        const Launch l = launch(c.args);
        ASSERT_TRUE(l.settings) << l.err;
        EXPECT_EQ(l.settings->high_contrast, c.high_contrast);
    }
    // qgetenv gives an empty value for an unset variable, so an empty saved value is put back as
    // unset.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    qputenv("GTK_THEME", theme);
    if (theme.isEmpty()) qunsetenv("GTK_THEME");
    if (bus.isEmpty()) qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// Options on both sides of the file's path win over its values: k 3 over 8, friction high over
// low; x0 and v0, which the file does not give, keep their start values 1 and 0.
TEST(WindowCommand, ALessonFileMakesTheSettingsAndOptionsBesideItOverrideThem) {
    QTemporaryDir folder;
    const QString path = folder.filePath("lab.vibrano");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "report = hidden" hides only the report, so the period stays shown.
    file.write("vibrano-lesson = 1\ntitle = Lab\nmass = 2\nk = 8\nfriction = low\n"
               "drive = 0.1:0.77\nlanguage = es\nzoom = 2\nreport = hidden\n");
    file.close();
    const Launch l = launch({"--k", "3", path, "--friction", "high"});
    ASSERT_TRUE(l.settings) << l.err;
    EXPECT_EQ(l.err, "");
    EXPECT_EQ(l.settings->preset.texts, (Texts{"2", "3", "1", "0"}));
    EXPECT_EQ(l.settings->preset.friction, Friction::high);
    EXPECT_EQ(l.settings->preset.drive, (Drive{0.1, 0.77}));
    EXPECT_EQ(l.settings->language, "es");
    EXPECT_EQ(l.settings->zoom.factor, 2.0);
    EXPECT_FALSE(l.settings->shown.report);
    EXPECT_TRUE(l.settings->shown.period);
    EXPECT_EQ(l.settings->notes.title, "Lab");
    EXPECT_TRUE(l.settings->lesson_refused.isEmpty());

    // A file that is not one: the window opens at its defaults, and says why.
    const Launch refused = launch({"--k", "3", folder.filePath("none.vibrano")});
    ASSERT_TRUE(refused.settings) << refused.err;
    EXPECT_EQ(refused.settings->preset.texts, (Texts{"5", "3", "1", "0"}));
    EXPECT_TRUE(refused.settings->shown.report);
    EXPECT_TRUE(refused.settings->lesson_refused.endsWith("No such file or directory"));
    EXPECT_TRUE(starts_with(refused.err, "vibrano: the lesson \"")) << refused.err;
    EXPECT_EQ(refused.err.find("Usage"), std::string::npos) << refused.err;
}

TEST(WindowCommand, BadOptionsGiveTheUsageAndNoWindow) {
    // A misspelt option, two lesson files, an option without its value, an unknown friction, an
    // option of the runner and a bare --report; each one is refused.
    const std::vector<QString> cases[] = {
        {"--mas", "2"},   {"a.vibrano", "b.vibrano"}, {"--mass"}, {"--friction", "strong"},
        {"--steps", "3"}, // the runner's own
        {"--report"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front().toStdString());
        const Launch l = launch(args);
        EXPECT_FALSE(l.settings);
        EXPECT_TRUE(starts_with(l.err, "vibrano: ")) << l.err;
        // The usage follows a blank line after the one-line reason.
        EXPECT_NE(l.err.find("\n\nUsage: vibrano [--mass TEXT]"), std::string::npos) << l.err;
    }
}

TEST(WindowCommand, ZoomOptionSetsTheZoomOrGivesTheUsage) {
    struct Case {
        std::vector<QString> args;
        double factor;
        bool fit;
    };
    // The factor can follow as its own argument or after "="; "fit" leaves the factor at 1.
    const Case cases[] = {
        {{}, 1, false},
        {{"--zoom", "2"}, 2, false},
        {{"--zoom=1.5"}, 1.5, false},
        {{"--zoom", "fit"}, 1, true},
        {{"--zoom", "0.5", "--mass", "2"}, 0.5, false},
    };
    for (const Case& c : cases) {
        const Launch l = launch(c.args);
        ASSERT_TRUE(l.settings) << l.err;
        EXPECT_EQ(l.settings->zoom.factor, c.factor);
        EXPECT_EQ(l.settings->zoom.fit, c.fit);
    }
    // 5 and 0.25 lie outside 0.5 to 4; the other three do not read as a factor.
    for (const char* bad : {"5", "0.25", "big", "", "2x"}) {
        const Launch l = launch({"--zoom", bad});
        EXPECT_FALSE(l.settings) << bad;
        EXPECT_NE(l.err.find("the zoom is \"fit\" or a factor from 0.5 to 4"), std::string::npos)
            << l.err;
        EXPECT_NE(l.err.find("--zoom FACTOR|fit"), std::string::npos) << l.err;
    }
}

} // namespace
} // namespace vibrano
