// Lesson files as a teacher writes them, or as they arrive broken: what each
// good one sets, and each bad one refused with its line and its reason,
// leaving the lesson it was read into as it was.
#include "lesson/lesson_reader.h"
#include "lesson/lesson_text.h"
#include "lesson/shown_report.h"

#include "lesson_view.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vibrano {
namespace {

using test::describe;

// The first line of a good lesson; most cases append their own lines to it.
const std::string version = "vibrano-lesson = 1\n";

// Each case applies its changes to a default Lesson and compares it with what was read through
// describe, so any field the reader sets beyond those changes shows as a difference.
TEST(LessonReader, GoodFilesMakeTheLesson) {
    struct Case {
        const char* name;
        std::string text;
        std::function<void(Lesson&)> expected; // changes to the window's start
    };
    const Case cases[] = {
        {"the version alone", version, [](Lesson&) {}},
        {"no newline at the end", "vibrano-lesson = 1", [](Lesson&) {}},
        {"everything",
         version + "# Measure it yourself\n"
                   "title = Measure the period\n"
                   "description = Time ten swings.\n"
                   "mass = 2\nk = 8\nx0 = 0.5\nv0 = -1\n"
                   "friction = low\ndrive = 0.1:0.77\nlanguage = de\nzoom = fit\n"
                   "report = hidden\nperiod = hidden\n",
         [](Lesson& l) {
             // The title comes first in notes and the description second.
             l.notes = {"Measure the period", "Time ten swings."};
             // The four field texts in the order mass, k, x0, v0, kept as the text that was typed
             // and not as numbers.
             l.preset.texts = {"2", "8", "0.5", "-1"};
             l.preset.friction = Friction::low;
             l.preset.drive = Drive{0.1, 0.77};
             l.language = "de";
             // "zoom = fit" reads as a factor of 1 with the fit flag set.
             l.zoom = Zoom{1.0, true};
             // The report flag comes first in shown and the period flag second, so both lines set
             // to hidden give {false, false}.
             l.shown = {false, false};
         }},
        {"Windows line ends, a byte order mark, blanks and comments",
         "\xEF\xBB\xBFvibrano-lesson = 1\r\n\r\n  ; a comment\r\n\tk\t=\t8 \r\n# k = 9\r\n",
         [](Lesson& l) { l.preset.texts[1].assign(1, '8'); }},
        {"a field's text as the field reads it: a decimal comma, an exponent",
         version + "mass = 1,5\nk = 3e0\n",
         [](Lesson& l) {
             // The texts stay as typed, "1,5" with its comma. x0 and v0 take the default texts "1"
             // and "0" because the whole array is replaced.
             l.preset.texts = {"1,5", "3e0", "1", "0"};
         }},
        {"quotes keep blanks at the ends, and an = in a value stays",
         version + "title = \"\"a = b\"\"\nmass = \" 2 \"\n",
         [](Lesson& l) {
             // One pair of quotes around the value is stripped, and the quotes inside it stay.
             // Only the first "=" splits the key from the value.
             l.notes.title = "\"a = b\"";
             l.preset.texts[0] = " 2 ";
         }},
        {"no friction chosen from the list, shown as it is",
         version + "friction = none\nreport = shown\nperiod = shown\nzoom = 1.5\n",
         [](Lesson& l) {
             // "report = shown" and "period = shown" leave shown as the default lesson has it, so
             // only friction and zoom differ.
             l.preset.friction = Friction::none;
             // A number given for zoom sets the factor and leaves the fit flag off.
             l.zoom = Zoom{1.5, false};
         }},
        {"a language with its region, text beyond ASCII",
         version + "language = fr_CA\ntitle = Ressort amorti, ω₀ ≈ 0,77 s⁻¹ 🙂\n",
         [](Lesson& l) {
             // The region is dropped, so "fr_CA" is kept as "fr".
             l.language = "fr";
             // UTF-8 beyond ASCII, including a four-byte character, is kept byte for byte.
             l.notes.title = "Ressort amorti, ω₀ ≈ 0,77 s⁻¹ 🙂";
         }},
        {"the longest title", version + "title = " + std::string(100, 'x') + "\n",
         [](Lesson& l) { l.notes.title = std::string(100, 'x'); }},
    };
    // Cases go on after a failure, since EXPECT does not stop the loop.
    for (const Case& c : cases) {
        Lesson expected;
        c.expected(expected);
        Lesson lesson;
        const auto refusal = read_lesson(c.text, lesson);
        // gtest evaluates the streamed message only when the expectation fails, so *refusal is
        // dereferenced only when a refusal is present.
        EXPECT_FALSE(refusal) << c.name << ": " << refusal_text(*refusal);
        EXPECT_EQ(describe(lesson), describe(expected)) << c.name;
    }
}

// Each case starts from a lesson with a title and a mass text that a default lesson lacks, so a
// partial write by the reader before it refuses would show.
TEST(LessonReader, BadFilesAreRefusedWithTheLineAndTheReasonAndChangeNothing) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t line;
        const char* reason;
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {"empty", "", 1, "a lesson starts with the line \"vibrano-lesson = 1\""},
        {"no version", "mass = 2\n", 1, "a lesson starts with the line"},
        {"a comment before the version", std::string("# a lesson\n").append(version), 1,
         "a lesson starts with"},
        {"a future version", "vibrano-lesson = 2\n", 1,
         "this lesson is of a newer version (\"2\") than this VIBRANO reads (1)"},
        {"a version beyond any number", "vibrano-lesson = 99999999999999999999\n", 1,
         "newer version"},
        {"a version that is no number", "vibrano-lesson = one\n", 1,
         "the version is a whole number from 1: \"one\""},
        {"version 0", "vibrano-lesson = 0\n", 1, "the version is a whole number from 1"},
        {"the version twice", version + "vibrano-lesson = 1\n", 2,
         "the version is given twice, first on line 1"},
        {"an unknown key", version + "\ncolour = red\n", 3,
         "unknown key \"colour\"; a lesson's keys are title, description, mass, k, x0, v0, "
         "friction, drive, language, zoom, report, period"},
        {"a key in capitals", version + "Mass = 2\n", 2, "unknown key \"Mass\""},
        {"a repeated key", version + "k = 2\nmass = 1\nk = 3\n", 4,
         "\"k\" is given twice, first on line 2"},
        {"no =", version + "mass 2\n", 2, "not a line \"key = value\": \"mass 2\""},
        {"no key", version + "= 2\n", 2, "not a line \"key = value\""},
        {"a section", version + "[lesson]\n", 2, "not a line \"key = value\""},
        {"an unknown friction", version + "friction = lots\n", 2,
         "friction is none, low, moderate or high: \"lots\""},
        {"a drive without a frequency", version + "drive = 0.1\n", 2,
         "drive is F0:OMEGA, a force in N and a frequency in rad/s: \"0.1\""},
        {"a drive beyond the numbers", version + "drive = 1e999:1\n", 2, "drive is F0:OMEGA"},
        {"an unknown language", version + "language = xx\n", 2,
         "the language is one of en, de, fr, es: \"xx\""},
        {"a zoom too large", version + "zoom = 1e300\n", 2,
         "the zoom is \"fit\" or a factor from 0.5 to 4: \"1e300\""},
        {"hidden misspelt", version + "report = hiden\n", 2,
         "report is shown or hidden: \"hiden\""},
        {"a yes for shown", version + "period = yes\n", 2, "period is shown or hidden"},
        {"a title too long", version + "title = " + std::string(101, 'x') + "\n", 2,
         "title is at most 100 characters long"},
        {"a description too long", version + "description = " + std::string(1001, 'x') + "\n", 2,
         "description is at most 1000 characters long"},
        {"a field's text too long", version + "x0 = " + std::string(101, '1') + "\n", 2,
         "x0 is at most 100 characters long"},
        {"a mass RUN refuses", version + "title = t\nmass = 0\n", 3, "Mass [kg]"},
        {"a mass too large for its float", version + "mass = 1e39\n", 2, "Mass [kg]"},
        {"a field RUN refuses with another's start value", version + "k = -3\n", 2, "k [N/m]"},
        {"an empty field", version + "mass =\n", 2, "Mass [kg]"},
        {"a NUL byte", version + "title = a\0b\n"s, 2, "a NUL byte: this is no text file"},
        {"Latin-1, not UTF-8", version + "title = caf\xE9\n", 2, "the text is not UTF-8"},
        {"an overlong UTF-8 form", version + "title = \xC0\xAF\n", 2, "not UTF-8"},
        {"a UTF-16 surrogate in UTF-8", version + "title = \xED\xA0\x80\n", 2, "not UTF-8"},
        {"beyond U+10FFFF", version + "title = \xF4\x90\x80\x80\n", 2, "not UTF-8"},
        {"a cut-off character at the end", version + "title = \xE2\x82", 2, "not UTF-8"},
        {"an escape", version + "title = \x1B[31mred\n", 2,
         "a control character (U+001B): a lesson is plain text"},
        {"a C1 control", version + "title = \xC2\x85\n", 2, "a control character (U+0085)"},
        {"a carriage return inside a line", version + "title = a\rb\n", 2,
         "a control character (U+000D)"},
        {"binary junk",
         "\x7F"
         "ELF\x02\x01\x01"s,
         1, "a control character (U+007F)"},
        {"UTF-16 text", "v\0i\0b\0"s, 1, "a NUL byte"},
        {"a file too large", version + "# " + std::string(most_lesson_bytes, 'x') + "\n", 0,
         "the file is larger than a lesson can be (65536 bytes)"},
    };
    for (const Case& c : cases) {
        Lesson lesson;
        lesson.notes.title = "untouched";
        lesson.preset.texts[0] = "7";
        const std::string before = describe(lesson);
        const auto refusal = read_lesson(c.text, lesson);
        // Without a refusal there is nothing to dereference, so the case is marked as failed and
        // the loop moves on instead of stopping.
        if (!refusal) {
            ADD_FAILURE() << c.name << ": read";
            continue;
        }
        EXPECT_EQ(refusal->line, c.line) << c.name << ": " << refusal->reason;
        EXPECT_NE(refusal->reason.find(c.reason), std::string::npos)
            << c.name << ": " << refusal->reason;
        // The lesson is compared with the describe text taken before the read.
        EXPECT_EQ(describe(lesson), before) << c.name;
    }
}

TEST(LessonReader, RefusalsNameTheLine) {
    EXPECT_EQ(refusal_text({3, "a reason"}), "line 3: a reason");
    EXPECT_EQ(refusal_text({0, "too large"}), "too large");
}

// The default lesson, a full one and one that uses fit zoom with no friction are each written and
// read back. The full one holds quotes, blanks at the ends, a tab, a decimal comma and a 16-digit
// drive frequency, which must all come back unchanged.
TEST(LessonText, ReadsBackAsTheLessonItWasWrittenFrom) {
    Lesson start;
    Lesson full;
    full.notes = {"\"Ein gedämpfter Schwinger\"", "Zählen Sie die Schwingungen; \"10\" genügen."};
    full.preset = {{" 2 ", "8", "0,5", "\t-1"}, Friction::high, Drive{0.1, 0.7745966692414834}};
    full.language = "es";
    full.zoom = Zoom{2.25, false};
    full.shown = {false, true};
    Lesson fit;
    fit.zoom = Zoom{1, true};
    fit.preset.friction = Friction::none;
    fit.shown.period = false;
    for (const Lesson& lesson : {start, full, fit}) {
        const std::string text = lesson_text(lesson);
        Lesson read;
        const auto refusal = read_lesson(text, read);
        ASSERT_FALSE(refusal) << refusal_text(*refusal) << "\n" << text;
        EXPECT_EQ(describe(read), describe(lesson)) << text;
    }
}

// A default lesson with a few changes is written. An empty description is still written, while
// drive, language and zoom are left out when they are not set.
TEST(LessonText, WritesEveryKeyATeacherMayChange) {
    Lesson lesson;
    lesson.notes.title = "Springs";
    lesson.preset.friction = Friction::moderate;
    lesson.shown.report = false;
    const std::string text = lesson_text(lesson);
    // An rfind from position 0 only matches at the start, so this checks that the text begins with
    // the version line.
    EXPECT_EQ(text.rfind("vibrano-lesson = 1\n", 0), 0u) << text;
    for (const char* line :
         {"\ntitle = Springs\n", "\ndescription = \n", "\nmass = 5\n", "\nk = 3\n", "\nx0 = 1\n",
          "\nv0 = 0\n", "\nfriction = moderate\n", "\nreport = hidden\n", "\nperiod = shown\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    for (const char* key : {"\ndrive", "\nlanguage", "\nzoom"})
        EXPECT_EQ(text.find(key), std::string::npos) << "unsaid: " << key;
}

// Shown{} keeps both texts. Hiding only the period drops the period line from the summary and
// empties the equation.
TEST(ShownReport, WithoutThePeriodTheSummaryLosesItsLineAndTheClosedFormGoes) {
    const ReportTexts texts = report_texts(fixtures::loaded(fixtures::start_texts));
    const ReportTexts all = shown_report(texts, Shown{});
    EXPECT_EQ(all.summary, texts.summary);
    EXPECT_EQ(all.equation, texts.equation);
    const ReportTexts hidden = shown_report(texts, Shown{true, false});
    // The summary's lines are separated by carriage returns.
    EXPECT_EQ(hidden.summary, "amplitude = 1.00 m\rvmax = 0.77 m/s\ramax = 0.60 m/s^2\r"
                              "total energy = 1.50 J");
    EXPECT_EQ(hidden.equation, "");
}

} // namespace
} // namespace vibrano
