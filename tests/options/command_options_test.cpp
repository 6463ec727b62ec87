// The options both programs take, read from command lines as the users type
// them: the preset they make, --help and --version, and each refusal in the
// words both programs print.
#include "options/command_options.h"

#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vibrano {
namespace {

using fixtures::start_texts;
using fixtures::Texts;

// What a program makes of its command line.
struct Reading {
    // A parse refusal takes the place of any refusal from reading the values, so this holds
    // whichever came first.
    std::string refusal; // empty: understood
    Preset preset;
    bool help = false, version = false;
};

// Puts a program name in front, as argv[0] would be, so that args holds only what the user typed.
Reading read_strictly(const std::vector<std::string>& args) {
    std::vector<std::string> arguments{"program"};
    arguments.insert(arguments.end(), args.begin(), args.end());
    CommandLine line;
    // The options are made on the line before it is parsed, and are then asked about that same
    // line.
    const CommandOptions options(line);
    Reading reading;
    reading.refusal = parse_strictly(line, arguments);
    // Values are read into the preset only when parsing raised nothing. Reading can still refuse,
    // for example an unknown friction level or a malformed --drive.
    if (reading.refusal.empty()) reading.refusal = options.read(line, reading.preset);
    // Help and version are read even after a refusal, so a case can check both.
    reading.help = options.asks_help(line);
    reading.version = options.asks_version(line);
    return reading;
}

TEST(CommandOptions, UnderstoodCommandLinesMakeThePreset) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // Cases left at these defaults expect the start texts and no friction level, as "nothing"
        // shows.
        Texts texts = start_texts;
        std::optional<Friction> friction = std::nullopt;
        bool help = false, version = false;
    };
    // Values are taken verbatim after their option, even ones that look like options. "--mass
    // --help --k --" makes the mass text "--help" and the k text "--", and help stays unasked.
    // "--x0=" gives an empty text.
    const Case cases[] = {
        {"nothing", {}},
        {"all five",
         {"--mass", "2", "--k", "8", "--x0", "0.5", "--v0", "-1", "--friction", "low"},
         {"2", "8", "0.5", "-1"},
         Friction::low},
        {"a value after =", {"--mass=2", "--x0=-0.5"}, {"2", "3", "-0.5", "0"}},
        {"a value that starts with a dash", {"--x0", "-0.5"}, {"5", "3", "-0.5", "0"}},
        {"an option's name as a value",
         {"--mass", "--help", "--k", "--"},
         {"--help", "--", "1", "0"}},
        {"an = in a value", {"--mass=a=b"}, {"a=b", "3", "1", "0"}},
        {"texts as typed, refused only at RUN",
         {"--mass", "two words", "--x0=", "--v0", "1e99"},
         {"two words", "3", "", "1e99"}},
        {"the last of a repeated option",
         {"--k", "1", "--k", "2", "--friction", "low", "--friction", "high"},
         {"5", "2", "1", "0"},
         Friction::high},
        {"no friction chosen from the list", {"--friction", "none"}, start_texts, Friction::none},
        {"help", {"--help"}, start_texts, std::nullopt, true},
        {"short help", {"-h"}, start_texts, std::nullopt, true},
        {"help's letter after two dashes", {"--h"}, start_texts, std::nullopt, true},
        {"help's letter twice", {"-hh"}, start_texts, std::nullopt, true},
        // A letter that takes a value takes the rest of its argument, or the next one.
        {"a letter's value run on", {"-k8"}, {"5", "8", "1", "0"}},
        {"a letter's value after =", {"-k=8"}, {"5", "8", "1", "0"}},
        {"a letter's value in the next argument", {"-k", "8"}, {"5", "8", "1", "0"}},
        {"a letter's value with letters in it", {"-k8h"}, {"5", "8h", "1", "0"}},
        {"help, then a letter's value", {"-hk8"}, {"5", "8", "1", "0"}, std::nullopt, true},
        {"help and the version", {"--version", "--help"}, start_texts, std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Reading r = read_strictly(c.args);
        // Every case here must parse and read without refusal; bad numbers are left to be refused
        // later.
        EXPECT_EQ(r.refusal, "");
        EXPECT_EQ(r.preset.texts, c.texts);
        EXPECT_EQ(r.preset.friction, c.friction);
        EXPECT_EQ(r.help, c.help);
        EXPECT_EQ(r.version, c.version);
    }
}

TEST(CommandOptions, RefusalsInTheProgramsWords) {
    struct Case {
        std::vector<std::string> args;
        const char* refusal;
    };
    // An unknown option is named before any missing or unexpected value. Of missing or unexpected
    // values, the last is told. After "--" every word is a plain argument, so "--k" is refused as
    // unexpected.
    const Case cases[] = {
        {{"--mas", "5"}, "Unknown option: \"mas\""},
        {{"--Mass", "5"}, "Unknown option: \"Mass\""},
        {{"---mass", "5"}, "Unknown option: \"-mass\""},
        {{"--=5"}, "Unknown option: \"\""},
        // After one dash, letters: the first unknown one is named.
        {{"-hv"}, "Unknown option: \"v\""},
        {{"-mass", "2"}, "Unknown option: \"m\""},
        {{"-help"}, "Unknown option: \"e\""},
        {{"-\u00e9"}, "Unknown option: \"\u00e9\""}, // a letter is a character, not a byte
        {{"--mass"}, "Missing value after '--mass'."},
        {{"--x0", "1", "--v0"}, "Missing value after '--v0'."},
        {{"--help=1"}, "Unexpected value after '--help'."},
        {{"-h=2"}, "Unexpected value after '-h'."},
        {{"-hh=3"}, "Unexpected value after '-hh'."},
        // The last value missing or unexpected is told; an unknown option before either.
        {{"--help=1", "--mass"}, "Missing value after '--mass'."},
        {{"--version=1", "--help=2"}, "Unexpected value after '--help'."},
        {{"--help=1", "--mas", "--mass"}, "Unknown option: \"mas\""},
        {{"--mas", "--k", "-x"}, "Unknown option: \"mas\""},
        {{"5"}, "Unexpected argument: \"5\""},
        {{"-"}, "Unexpected argument: \"-\""},
        {{"--mass", "2", "--", "--k", "3"}, "Unexpected argument: \"--k\""},
        {{"--friction", "strong"}, "Unknown friction level: \"strong\""},
        {{"--friction", "Low"}, "Unknown friction level: \"Low\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        EXPECT_EQ(read_strictly(c.args).refusal, c.refusal);
    }
}

TEST(CommandOptions, ADriveIsTwoPlainNumbersOrRefused) {
    struct Case {
        std::vector<std::string> args;
        std::optional<Drive> drive;
        const char* refusal = "";
    };
    // Each refusal is this prefix followed by the offending text in double quotes.
    const char* const refused = "--drive takes F0:OMEGA, a force in N and a frequency in rad/s: ";
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--drive", "0.1:0.77"}, Drive{0.1, 0.77}},
        {{"--drive=-2:1e1"}, Drive{-2, 10}},
        {{"--drive", "1:2", "--drive", "3:4"}, Drive{3, 4}}, // the last, as for any option
    };
    for (const Case& c : cases) {
        const Reading r = read_strictly(c.args);
        EXPECT_EQ(r.refusal, "");
        EXPECT_EQ(r.preset.drive, c.drive);
    }
    // Refused forms include an empty text, a side missing, a third part, another separator,
    // trailing letters, a leading space, inf or nan, and a decimal comma. Only two plain finite
    // numbers joined by one colon pass.
    for (const char* text : {"", "1", "1:", ":1", "1:2:3", "1;2", "1:2x", "a:b", " 1:2", "1:inf",
                             "nan:1", "1,5:2"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(read_strictly({"--drive", text}).refusal,
                  std::string(refused) + "\"" + text + "\"");
    }
    // A missing value is caught while parsing, before the drive's format is looked at, so the
    // generic message appears.
    EXPECT_EQ(read_strictly({"--drive"}).refusal, "Missing value after '--drive'.");
}

// No refusal is checked here: only whether help or version is asked for.
TEST(CommandLine, WordsAfterOneDashAsTheWindowFirstLooks) {
    // Before Qt has taken its options out (-platform xcb, -stylesheet FILE),
    // a word after one dash is one name: its letters spell no -h.
    struct Case {
        std::vector<std::string> args;
        bool help, version;
    };
    const Case cases[] = {
        {{"-platform", "xcb", "--version"}, false, true},
        {{"-stylesheet", "look.qss"}, false, false},
        {{"-help"}, true, false},
        {{"-h"}, true, false},
        {{"--mass", "--help"}, false, false},
        {{"--help=1"}, true, false}, // its value is judged once the window opens
        {{"--", "--help"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        std::vector<std::string> arguments{"vibrano"};
        arguments.insert(arguments.end(), c.args.begin(), c.args.end());
        // In word mode "-help" is one name, help, and unfamiliar words such as "-platform" with
        // their values do not turn into letters that could spell -h.
        CommandLine line(CommandLine::SingleDash::word);
        const CommandOptions options(line);
        line.parse(arguments);
        EXPECT_EQ(options.asks_help(line), c.help);
        EXPECT_EQ(options.asks_version(line), c.version);
    }
}

} // namespace
} // namespace vibrano
