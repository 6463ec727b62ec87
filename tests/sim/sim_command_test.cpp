/*
 * Tests the vibrano-sim command through sim(), which runs it on an argument list and returns the
 * exit code with everything written to stdout and stderr. A table of cases fixes the exit code and
 * the form of both streams for each kind of argument, and the later tests check CSV rows, warnings
 * and the report against the model's own functions (load_parameters, coarse_step_warning,
 * decimal_comma_warning, RunStepper, report_texts). parse_row reads a CSV row back to doubles and
 * printf_row writes it again, so --digits output can be compared with the exact run. Many tests
 * compare two runs byte for byte, so option reading is checked by equivalence rather than by fixed
 * numbers.
 */
#include "sim/sim_command.h"

#include "model/oscillator.h"
#include "model_fixtures.h"
#include "sim_outcome.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace vibrano {
namespace {

struct Row {
    double t, x, v, a;
    int turning;
};

// Reads four doubles, each followed by a comma, then the 0 or 1 turning flag that must end the
// line; std::from_chars ignores the locale and accepts no leading blank, and failures are EXPECTs,
// so a bad line is reported while the fields it could not read stay at zero from Row{}.
Row parse_row(const std::string& line) {
    Row row{};
    // The pointers follow the column order of header, t, x, v, a.
    double* fields[4] = {&row.t, &row.x, &row.v, &row.a};
    const char* p = line.data();
    const char* end = line.data() + line.size();
    for (double* field : fields) {
        auto [next, ec] = std::from_chars(p, end, *field);
        EXPECT_TRUE(ec == std::errc() && next < end && *next == ',') << line;
        p = next + 1;
    }
    auto [next, ec] = std::from_chars(p, end, row.turning);
    // next == end means nothing, not even a blank, may follow the turning flag.
    EXPECT_TRUE(ec == std::errc() && next == end && (row.turning == 0 || row.turning == 1)) << line;
    return row;
}

const std::string header = "t,x,v,a,turning";
using fixtures::Texts;

// Empty expects no output at all, Csv output that begins with the header line, Usage output that
// begins with the usage text.
enum class Out { Empty, Csv, Usage };
// Refusal and Message are checked alike, a "vibrano-sim: " line with no usage text after it; Usage
// needs both the prefix and the usage text on a later line.
enum class Err { Empty, Refusal, Usage, Message };

struct ExitCase {
    const char* name;
    std::vector<std::string> args;
    int code;
    Out out;
    Err err;
};

// Code 0 is a finished run, 2 a refusal before anything runs, 1 a run that started and then
// failed, so its CSV is already on stdout unless it was a report. The step count takes any value
// up to 18446744073709551615, 2^64 − 1, and one more is a usage error.
const ExitCase exit_cases[] = {
    {"start values", {}, 0, Out::Csv, Err::Empty},
    {"help", {"--help"}, 0, Out::Usage, Err::Empty},
    {"short help", {"-h"}, 0, Out::Usage, Err::Empty},
    {"mass 0", {"--mass", "0"}, 2, Out::Empty, Err::Refusal},
    {"opposite signs", {"--k", "-3"}, 2, Out::Empty, Err::Refusal},
    {"xo beyond a float", {"--x0", "1e39"}, 2, Out::Empty, Err::Refusal},
    {"unknown option", {"--mas", "5"}, 2, Out::Empty, Err::Usage},
    {"stray argument", {"5"}, 2, Out::Empty, Err::Usage},
    {"option without its value", {"--mass"}, 2, Out::Empty, Err::Usage},
    {"negative steps", {"--steps", "-1"}, 2, Out::Empty, Err::Usage},
    {"fractional steps", {"--steps", "1.5"}, 2, Out::Empty, Err::Usage},
    {"steps with letters", {"--steps", "10x"}, 2, Out::Empty, Err::Usage},
    {"empty steps", {"--steps", ""}, 2, Out::Empty, Err::Usage},
    {"steps beyond 64 bits", {"--steps", "99999999999999999999999"}, 2, Out::Empty, Err::Usage},
    {"every 0", {"--every", "0"}, 2, Out::Empty, Err::Usage},
    {"every with a blank", {"--every", " 2"}, 2, Out::Empty, Err::Usage},
    {"unknown friction", {"--friction", "strong"}, 2, Out::Empty, Err::Usage},
    {"one digit", {"--digits", "1"}, 0, Out::Csv, Err::Empty},
    {"seventeen digits", {"--digits", "17"}, 0, Out::Csv, Err::Empty},
    {"digits 0", {"--digits", "0"}, 2, Out::Empty, Err::Usage},
    {"digits 18", {"--digits", "18"}, 2, Out::Empty, Err::Usage},
    {"digits with a sign", {"--digits", "+3"}, 2, Out::Empty, Err::Usage},
    {"fractional digits", {"--digits", "3.5"}, 2, Out::Empty, Err::Usage},
    {"digits beyond 64 bits", {"--digits", "18446744073709551619"}, 2, Out::Empty, Err::Usage},
    {"motion outgrows the numbers",
     {"--k", "3e6", "--mass", "1", "--steps", "1000"},
     1,
     Out::Csv,
     Err::Message},
    {"motion outgrows the numbers, report",
     {"--k", "3e6", "--mass", "1", "--steps", "1000", "--report"},
     1,
     Out::Empty,
     Err::Message},
    // A span of about 3.8e31 s: the default run would never end.
    {"span too long to fill", {"--mass", "1e30", "--k", "1e-30"}, 2, Out::Empty, Err::Message},
    {"span too long, given steps",
     {"--mass", "1e30", "--k", "1e-30", "--steps", "2"},
     0,
     Out::Csv,
     Err::Empty},
    // Told, and the run goes on.
    {"step too coarse for the spring", {"--mass", "5", "--k", "3e6"}, 0, Out::Csv, Err::Message},
    // The largest count is taken; this run ends early, when the motion outgrows the numbers.
    {"the top count of steps",
     {"--k", "3e6", "--mass", "1", "--steps", "18446744073709551615"},
     1,
     Out::Csv,
     Err::Message},
    {"graph as a bitmap",
     {"--steps", "10", "--graph", "/dev/null/g.bmp"},
     1,
     Out::Csv,
     Err::Message},
    {"graph of another kind", {"--graph", "g.jpg"}, 2, Out::Empty, Err::Usage},
    // The report is the window's text: no columns, and always a decimal point.
    {"report with a decimal comma", {"--report", "--decimal-comma"}, 2, Out::Empty, Err::Usage},
    {"report with the energies", {"--energy", "--report"}, 2, Out::Empty, Err::Usage},
    {"graph with no ending", {"--graph", "graph"}, 2, Out::Empty, Err::Usage},
    {"graph of a sweep", {"--sweep", "mass=1:2:2", "--graph", "g.png"}, 2, Out::Empty, Err::Usage},
    {"a sweep given twice",
     {"--sweep", "mass=1:2:2", "--sweep", "k=1:2:2"},
     2,
     Out::Empty,
     Err::Usage},
    {"one beyond the top count of steps",
     {"--steps", "18446744073709551616"},
     2,
     Out::Empty,
     Err::Usage},
};

// compare over start.size() characters gives 0 only when text begins with start; a shorter text
// differs and gives false.
bool starts_with(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

TEST(SimCommand, ExitCodesAndStreams) {
    for (const ExitCase& c : exit_cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = sim(c.args);
        EXPECT_EQ(o.code, c.code) << o.err;
        switch (c.out) {
        case Out::Empty: EXPECT_EQ(o.out, ""); break;
        case Out::Csv: EXPECT_TRUE(starts_with(o.out, header + "\n")) << o.out.substr(0, 80); break;
        case Out::Usage: EXPECT_TRUE(starts_with(o.out, "Usage: vibrano-sim")) << o.out; break;
        }
        // The usage text counts only after a newline, so it must follow a first message line
        // rather than open the stream.
        const bool usage = o.err.find("\nUsage: vibrano-sim") != std::string::npos;
        switch (c.err) {
        case Err::Empty: EXPECT_EQ(o.err, ""); break;
        case Err::Usage: EXPECT_TRUE(starts_with(o.err, "vibrano-sim: ") && usage) << o.err; break;
        case Err::Refusal:
        case Err::Message:
            EXPECT_TRUE(starts_with(o.err, "vibrano-sim: ") && !usage) << o.err;
            break;
        }
    }
}

TEST(SimCommand, RefusalPrintsTheModelsMessage) {
    // Each set of mass, k, x0 and v0 texts must be refused by load_parameters itself, which the
    // ASSERT below checks before the command is run.
    const std::array<std::string, 4> texts[] = {{"0", "3", "1", "0"},
                                                {"5", "-3", "1", "0"},
                                                {"5", "3", "1e39", "0"},
                                                {"1", "1", "1e20", "0"}};
    for (const auto& t : texts) {
        OscillatorState state;
        const auto error = load_parameters(state, t);
        ASSERT_TRUE(error);
        const Outcome o = sim({"--mass", t[0], "--k", t[1], "--x0", t[2], "--v0", t[3]});
        EXPECT_EQ(o.code, 2);
        // stderr holds exactly one line: the prefix, the model's own message and a newline.
        EXPECT_EQ(o.err, "vibrano-sim: " + error->message + "\n");
        EXPECT_EQ(o.out, "");
    }
}

TEST(SimCommand, LongTextsAreQuotedInShort) {
    // A pasted page as an argument: the message quotes its first characters.
    const std::string page(100'000, '7'), letters(100'000, 'x');
    auto quote_of = [](const std::string& text) {
        std::string quote = "\"";
        // A quote is an opening quote, the first 39 characters, an ellipsis (U+2026) and a closing
        // quote: for page, 39 sevens.
        quote.append(text, 0, 39).append("\u2026\"");
        return quote;
    };
    struct Case {
        std::vector<std::string> args;
        std::string quote;
    };
    const Case cases[] = {
        {{"--friction", page}, quote_of(page)},    {{"--steps", page + "x"}, quote_of(page)},
        {{"--every", page + "x"}, quote_of(page)}, {{page}, quote_of(page)},
        {{"--" + letters}, quote_of(letters)},     {{"--mass", letters}, quote_of(letters)},
        {{"--x0", page}, quote_of(page)},
    };
    for (const Case& c : cases) {
        const Outcome o = sim(c.args);
        const std::string first_line = o.err.substr(0, o.err.find('\n'));
        SCOPED_TRACE(first_line.substr(0, 100));
        EXPECT_EQ(o.code, 2);
        // 140 bytes leaves room for the message around the quote, whose ellipsis alone takes three
        // bytes in UTF-8.
        EXPECT_LT(first_line.size(), 140u);
        EXPECT_NE(first_line.find(c.quote), std::string::npos);
    }
}

TEST(SimCommand, StepTooCoarseForTheSpringIsToldAndTheRunGoesOn) {
    const Texts texts{"5", "3e6", "1", "0"};
    // With mass 5 and k 3e6 the model must give its coarse step warning, or the comparison below
    // would test nothing.
    const std::optional<std::string> warning = coarse_step_warning(fixtures::loaded(texts));
    ASSERT_TRUE(warning);
    for (bool report : {false, true}) {
        SCOPED_TRACE(report ? "report" : "CSV");
        std::vector<std::string> args{"--mass", texts[0], "--k", texts[1], "--steps", "20"};
        if (report) args.push_back("--report");
        const Outcome o = sim(args);
        EXPECT_EQ(o.code, 0);
        EXPECT_EQ(o.err, "vibrano-sim: " + *warning + "\n");
        // 20 steps give 22 CSV lines, the header, the t = 0 row and one per iteration, or a 6-line
        // report, five lines of figures and the x(t) line.
        EXPECT_EQ(lines(o.out).size(), report ? 6u : 22u);
    }
    EXPECT_EQ(sim({"--steps", "20"}).err, "") << "the start values are followed closely";
}

TEST(SimCommand, DecimalCommaIsToldBeforeTheCoarseStepAndTheRunGoesOn) {
    struct Case {
        Texts texts;
        Texts read; // what the run is the same as
    };
    // A comma ends the number as the window reads it, so "1,5" runs as 1, "0,5" as 0 and "-3,0e2"
    // as -3; the third case also gets the coarse step warning.
    const Case cases[] = {
        {{"1,5", "3", "1", "0"}, {"1", "3", "1", "0"}},
        {{"5", "3", "0,5", "-3,0e2"}, {"5", "3", "0", "-3"}},
        {{"5", "3e6", "1,5", "0"}, {"5", "3e6", "1", "0"}}, // and the coarse step after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts[0] + " " + c.texts[1] + " " + c.texts[2] + " " + c.texts[3]);
        const auto args = [](const Texts& t) {
            return std::vector<std::string>{"--mass", t[0],   "--k", t[1],      "--x0",
                                            t[2],     "--v0", t[3],  "--steps", "20"};
        };
        // value() throws when there is no warning, so each case must contain a decimal comma, and
        // its line comes before any coarse step line.
        std::string told = "vibrano-sim: " + decimal_comma_warning(c.texts).value() + "\n";
        if (auto coarse = coarse_step_warning(fixtures::loaded(c.texts)))
            told += "vibrano-sim: " + *coarse + "\n";
        const Outcome o = sim(args(c.texts));
        EXPECT_EQ(o.code, 0);
        EXPECT_EQ(o.err, told);
        EXPECT_EQ(o.out, sim(args(c.read)).out);
    }
}

TEST(SimCommand, FirstRowsOfTheStartValues) {
    const Outcome o = sim({"--steps", "3"});
    ASSERT_EQ(o.code, 0) << o.err;
    const std::vector<std::string> l = lines(o.out);
    // Five lines: the header, the t = 0 row and one row for each of the 3 iterations.
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], header);
    // Before the iterations, t = 0: x0, v0 and the acceleration the first step
    // starts from, -(k/m) * x0 rounded to single precision; never a turning point.
    EXPECT_EQ(l[1], "0,1,0,-0.6000000238418579,0");
    const Row first = parse_row(l[2]);
    // The first iteration ends at t = 0.002, one step, and the test asks for that double exactly.
    EXPECT_EQ(first.t, 0.002);
    EXPECT_NEAR(first.x, 0.9999988000007, 5e-14);
    EXPECT_NEAR(first.v, -0.0011999993277, 5e-14);
    EXPECT_EQ(first.a, double(-0.6f) * first.x); // the acceleration at the new displacement
    EXPECT_EQ(first.turning, 1);                 // a start at rest on the positive side
    EXPECT_EQ(parse_row(l[3]).turning, 0);
    EXPECT_EQ(parse_row(l[4]).turning, 0);
}

// The numbers of an exact run's row, as C's "%.{digits}g" writes them.
std::string printf_row(const Row& row, int digits) {
    // Four numbers of at most 17 significant digits, their commas and the flag fit well within 128
    // bytes.
    char text[128];
    std::snprintf(text, sizeof text, "%.*g,%.*g,%.*g,%.*g,%d", digits, row.t, digits, row.x, digits,
                  row.v, digits, row.a, row.turning);
    return text;
}

TEST(SimCommand, DigitsRoundEveryNumberOfTheExactRun) {
    // The exact CSV reads back to the run's doubles; --digits writes the same
    // rows with each number rounded, the t = 0 row first, turning points kept.
    const std::vector<std::string> base = {"--mass",  "0.3",  "--k",     "12.5",       "--x0",
                                           "-0.2",    "--v0", "0.7",     "--friction", "moderate",
                                           "--steps", "3000", "--every", "7"};
    const std::vector<std::string> exact = lines(sim(base).out);
    // 3000 steps kept every 7th give 428 rows (7, 14 … 2996), plus the header and the t = 0 row:
    // 430 lines.
    ASSERT_EQ(exact.size(), 2u + 3000 / 7);
    for (int digits : {1, 2, 3, 6, 9, 15, 16, 17}) {
        SCOPED_TRACE(digits);
        std::vector<std::string> args = base;
        args.insert(args.end(), {"--digits", std::to_string(digits)});
        const Outcome o = sim(args);
        EXPECT_EQ(o.code, 0) << o.err;
        EXPECT_EQ(o.err, "");
        const std::vector<std::string> rounded = lines(o.out);
        ASSERT_EQ(rounded.size(), exact.size());
        EXPECT_EQ(rounded[0], header);
        for (std::size_t n = 1; n < exact.size(); ++n) {
            const std::string expected = printf_row(parse_row(exact[n]), digits);
            // Only the first differing row is reported for each digit count, so one wrong setting
            // gives one failure instead of hundreds.
            if (rounded[n] != expected) {
                ADD_FAILURE() << "row " << n << ": " << rounded[n] << " expected " << expected;
                break;
            }
        }
    }
}

TEST(SimCommand, DefaultRunFillsTheGraphSpan) {
    struct Case {
        std::vector<std::string> args;
        double span;
    };
    // 37.69908 is 12π to five decimals, so each span is six periods 2π·sqrt(m/k), cut to whole
    // seconds when above 1 s: the start values give 48.67 s, so 48, and mass 2 with k 8 give 18.85
    // s, so 18; mass 1 with k 3e6 gives about 0.0218 s, kept as it is.
    const Case cases[] = {
        {{}, 48},
        {{"--mass", "2", "--k", "8", "--x0", "0.5", "--v0", "-1"}, 18},
        {{"--mass", "1", "--k", "3e6"}, 37.69908 * std::sqrt(1 / 3e6)}, // unfloored: below 1 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        const Outcome o = sim(c.args);
        ASSERT_EQ(o.code, 0) << o.err;
        const std::vector<std::string> l = lines(o.out);
        ASSERT_GE(l.size(), 3u);
        // The run goes on while t < span: the last row reaches it, the one before does not.
        EXPECT_GE(parse_row(l.back()).t, c.span * (1 - 1e-12));
        EXPECT_LT(parse_row(l[l.size() - 2]).t, c.span);
        if (c.span == 48) {
            // 48 s in steps of 0.002 s are 24000 iterations, plus one t = 0 row.
            EXPECT_EQ(l.size() - 1, 24001u); // the t = 0 row and 24000 iterations
        }
    }
}

TEST(SimCommand, EveryKeepsEveryNthIteration) {
    const std::vector<std::string> base = {"--x0",       "-0.5", "--v0",    "1",
                                           "--friction", "low",  "--steps", "20"};
    const std::vector<std::string> all = lines(sim(base).out);
    ASSERT_EQ(all.size(), 22u);
    ASSERT_EQ(parse_row(all[1]).t, 0);

    auto with_every = [&](const char* n) {
        std::vector<std::string> args = base;
        args.insert(args.end(), {"--every", n});
        const Outcome o = sim(args);
        EXPECT_EQ(o.code, 0) << o.err;
        return lines(o.out);
    };
    const std::vector<std::string> third = with_every("3");
    // all[n + 1] is iteration n; the t = 0 row comes first whatever N is.
    const std::vector<std::string> expected = {header,  all[1],  all[4],  all[7],
                                               all[10], all[13], all[16], all[19]};
    EXPECT_EQ(third, expected);
    // N = 21 exceeds the 20 iterations, so only the t = 0 row is kept.
    EXPECT_EQ(with_every("21"), (std::vector<std::string>{header, all[1]}));
    // With no iterations the CSV is just the header and the t = 0 row.
    EXPECT_EQ(lines(sim({"--steps", "0"}).out),
              (std::vector<std::string>{header, "0,1,0,-0.6000000238418579,0"}));
}

TEST(SimCommand, OptionTextsReadAsTheWindowReadsItsFields) {
    struct Case {
        std::vector<std::string> a, b;
    };
    // Each pair must give the same run: a blank inside a number is dropped ("1 2" as 12), a comma
    // ends it ("3,5" as 3), "&H2" runs as 2.0, a trailing unit is ignored, and --friction none is
    // the default.
    const Case cases[] = {
        {{"--mass", "1 2"}, {"--mass", "12"}}, {{"--k", "3,5"}, {"--k", "3"}},
        {{"--v0", "&H2"}, {"--v0", "2.0"}},    {{"--v0", "0.5m/s"}, {"--v0", "0.5"}},
        {{"--friction", "none"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> a = c.a, b = c.b;
        a.insert(a.end(), {"--steps", "50"});
        b.insert(b.end(), {"--steps", "50"});
        const Outcome oa = sim(a), ob = sim(b);
        EXPECT_EQ(oa.code, 0) << oa.err;
        EXPECT_EQ(oa.out, ob.out) << c.a[0] << ' ' << (c.a.size() > 1 ? c.a[1] : "");
    }
}

TEST(SimCommand, ReportJustAfterReset) {
    const Outcome o =
        sim({"--mass", "2", "--k", "8", "--x0", "0.5", "--v0", "-1", "--steps", "0", "--report"});
    EXPECT_EQ(o.code, 0) << o.err;
    // With m 2, k 8, ω is 2: amplitude sqrt(0.5² + (−1/2)²) = 0.71, vmax 0.71·2 = 1.41, amax
    // 0.71·4 = 2.83, period π = 3.14, energy ½·8·0.25 + ½·2·1 = 2.00 J, phase π/4 = 0.79.
    EXPECT_EQ(o.out, "amplitude = 0.71 m\nvmax = 1.41 m/s\namax = 2.83 m/s^2\nperiod = 3.14 s\n"
                     "total energy = 2.00 J\nx(t) = 0.71 cos (2.00 t + 0.79 )\n");
    EXPECT_EQ(o.err, "");
}

TEST(SimCommand, ReportWithFrictionLeavesOutTheClosedForm) {
    // The closed form describes the undamped motion only, as in the window.
    const std::vector<std::string> base = {"--mass", "2",    "--k", "8",       "--x0",
                                           "0.5",    "--v0", "-1",  "--report"};
    for (const char* level : {"low", "moderate", "high"}) {
        for (const char* steps : {"0", "3000"}) {
            std::vector<std::string> args = base;
            args.insert(args.end(), {"--steps", steps});
            const std::vector<std::string> undamped = lines(sim(args).out);
            args.insert(args.end(), {"--friction", level});
            const Outcome o = sim(args);
            EXPECT_EQ(o.code, 0) << o.err;
            ASSERT_EQ(undamped.size(), 6u);
            EXPECT_TRUE(starts_with(undamped[5], "x(t) = "));
            const std::vector<std::string> damped = lines(o.out);
            // The damped report is the undamped one with its sixth line, the x(t) closed form,
            // left off.
            ASSERT_EQ(damped.size(), 5u) << level << " " << steps;
            // Friction never raises the peaks above those of the undamped motion.
            EXPECT_EQ(damped, std::vector<std::string>(undamped.begin(), undamped.begin() + 5))
                << level << " " << steps;
        }
    }
}

TEST(SimCommand, ReportAfterARunShowsTheRaisedPeaks) {
    // w dt = 2.05 is just too coarse for the step: each swing grows, and the
    // run lifts amax far past its formula value.
    const std::array<std::string, 4> texts = {"1", "1.05e6", "0.01", "0"};
    const std::vector<std::string> args = {"--mass", texts[0], "--k",    texts[1],   "--x0",
                                           texts[2], "--v0",   texts[3], "--report", "--steps"};
    auto with_steps = [&](const char* n) {
        std::vector<std::string> a = args;
        a.push_back(n);
        const Outcome o = sim(a);
        EXPECT_EQ(o.code, 0) << o.err;
        return o.out;
    };
    const std::string after_run = with_steps("20");
    EXPECT_NE(after_run, with_steps("0"));

    OscillatorState state = fixtures::loaded(texts);
    RunStepper stepper(state);
    // The same 20 iterations are replayed with the model's stepper, so the expected report comes
    // from the state the run ended in.
    for (int n = 0; n < 20; ++n) fixtures::iterate(stepper, state);
    ReportTexts report = report_texts(state);
    // Any '\r' in the summary becomes '\n', the line break the command prints.
    for (char& c : report.summary)
        if (c == '\r') c = '\n';
    EXPECT_EQ(after_run, report.summary + "\n" + report.equation + "\n");
}

} // namespace
} // namespace vibrano
