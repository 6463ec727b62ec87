// What only a POSIX system shows of the runner: the built program's exit
// status and output through a shell, outputs that fill up or close part way
// (/dev/full, a pipe whose reader has gone), a full disk, a decimal-comma
// locale of the C library. The other tests of the runner run on Windows too.
#include "sim/sim_command.h"
#include "sim/sweep.h"

#include "closing_output.h"
#include "failing_disks.h"
#include "sim_outcome.h"
#include "sweep_table.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace vibrano {
namespace {

TEST(SimCommand, OutputThatCannotBeWrittenExitsWithOne) {
    // A full disk: every write fails.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--steps", "100000"}, std::vector<std::string>{"--report"},
          std::vector<std::string>{"--help"}}) {
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_TRUE(full);
        std::FILE* err = std::tmpfile();
        const int code = run_sim(command(args), full, err);
        std::fclose(full);
        EXPECT_EQ(code, 1) << args[0];
        EXPECT_EQ(contents(err), "vibrano-sim: the output could not be written.\n") << args[0];
    }
}

TEST(SimCommand, ARunStopsWhenItsOutputCloses) {
    // Where the closed pipe's signal is ignored, the failed write alone must
    // end a run that would otherwise go on for ever.
    ClosingOutput out(1 << 14);
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(run_sim(command({"--steps", "18446744073709551615"}), out.file(), err), 1);
    EXPECT_EQ(contents(err), "vibrano-sim: the output could not be written.\n");
    EXPECT_EQ(out.lines().front(), "t,x,v,a,turning");
}

// The built program, for what only it has: its exit status and its own stdout.
int program_status(const std::string& args, const std::string& out = "/dev/null") {
    const int status = std::system(
        (std::string(VIBRANO_SIM_PROGRAM) + args + " >" + out + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SimProgram, ExitStatus) {
    struct Case {
        const char* args;
        int status;
    };
    const Case cases[] = {
        {" --steps 10", 0}, {" --help", 0},    {" --mass 0", 2},
        {" --nope", 2},     {" --every x", 2}, {" --k 3e6 --mass 1 --steps 1000", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(program_status(c.args), c.status) << c.args;
    EXPECT_EQ(program_status(" --steps 10", "/dev/full"), 1) << "a full disk";
    EXPECT_EQ(program_status(" --help", "/dev/full"), 1) << "a full disk";
}

// What the built program writes on its stdout, run with `environment` before it.
std::string program_output(const std::string& args, const std::string& environment = "") {
    const std::string command = environment + " " + VIBRANO_SIM_PROGRAM + args;
    std::FILE* pipe = popen(command.c_str(), "r");
    EXPECT_TRUE(pipe);
    if (!pipe) return {};
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) text.append(buf, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return text;
}

TEST(SimProgram, WritesWhatRunSimWrites) {
    EXPECT_EQ(program_output(" --x0 -0.25 --v0 0.5 --steps 200 --every 7"),
              sim({"--x0", "-0.25", "--v0", "0.5", "--steps", "200", "--every", "7"}).out);
}

TEST(SimProgram, DrawsTheGraphWithNoDisplay) {
    const std::string folder = ::testing::TempDir();
    const std::string program = folder + "program.png", in_process = folder + "in_process.png";
    EXPECT_EQ(program_output(" --friction low --steps 3000 --graph " + program,
                             "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"),
              sim({"--friction", "low", "--steps", "3000"}).out)
        << "the CSV still goes to stdout";
    EXPECT_EQ(sim({"--friction", "low", "--steps", "3000", "--graph", in_process}).code, 0);

    const std::string picture = contents(std::fopen(program.c_str(), "rb"));
    EXPECT_EQ(picture, contents(std::fopen(in_process.c_str(), "rb")));
    // A PNG's header, then its size: 745 x 201, big-endian.
    ASSERT_GT(picture.size(), 24u);
    EXPECT_EQ(picture.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(picture.substr(16, 8), std::string("\0\0\x02\xe9\0\0\0\xc9", 8));
}

TEST(SimCommand, AGraphThatFindsTheDiskFullKeepsTheEarlierFile) {
    // A graph of a few steps is small enough to wait in the writer's buffer
    // until the file is finished: the full disk shows only then.
    const std::string folder = ::testing::TempDir() + "full_disk";
    std::filesystem::create_directories(folder);
    const test::SmallDisk disk(folder, 256 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "this program may not mount a file system here";
    const std::string path = folder + "/Graph.png";
    ASSERT_EQ(sim({"--steps", "10", "--graph", path}).code, 0);
    const std::string earlier = contents(std::fopen(path.c_str(), "rb"));
    ASSERT_TRUE(disk.fill_up("filler"));

    const Outcome outcome = sim({"--steps", "5000", "--mass", "2", "--graph", path});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.err, "vibrano-sim: the graph could not be saved as \"" + path +
                               "\": " + std::strerror(ENOSPC) + "\n");
    EXPECT_EQ(contents(std::fopen(path.c_str(), "rb")), earlier);
}

TEST(SimProgram, RoundedNumbersKeepTheirPeriodInADecimalCommaLocale) {
    // The program's Qt hands the user's locale to the C library, whose printf
    // would then write "0,25" and split every field of the CSV in two.
    const std::string locales = VIBRANO_COMMA_LOCALES;
    ASSERT_TRUE(std::filesystem::exists(locales + "/de_DE.UTF-8/LC_NUMERIC")) << locales;
    const std::string german = "LOCPATH=" + locales + " LC_ALL=de_DE.UTF-8";
    for (const char* digits : {"3", "17"}) {
        EXPECT_EQ(program_output(std::string(" --x0 -0.25 --v0 0.5 --steps 20 --digits ") + digits,
                                 german),
                  sim({"--x0", "-0.25", "--v0", "0.5", "--steps", "20", "--digits", digits}).out)
            << digits;
    }
}

// The C library's numbers read as in a decimal-comma locale while it lives.
class CommaLocale {
public:
    CommaLocale() {
        setenv("LOCPATH", VIBRANO_COMMA_LOCALES, 1);
        in_force_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }
    bool in_force() const { return in_force_; }

private:
    bool in_force_;
};

// The fields of a line parted by `separator`.
std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(separator, start)) != std::string::npos; start = end + 1)
        result.push_back(line.substr(start, end - start));
    result.push_back(line.substr(start));
    return result;
}

TEST(SimProgram, DecimalCommaReadsBackToTheSameNumbersInADecimalCommaLocale) {
    // As a spreadsheet in a German locale reads the file: each field through
    // the C library's strtod, which takes a comma for the point there.
    const std::vector<std::string> cases[] = {
        {"--mass", "0.3", "--x0", "-0.25", "--v0", "0.5", "--steps", "2000", "--energy"},
        {"--x0", "0.00001", "--steps", "300", "--digits", "6", "--energy"},
        {"--sweep", "k=0.5:40:9", "--friction", "low", "--steps", "3000"},
    };
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args[0] + " " + args[1] + " " + args.back());
        std::vector<std::string> comma_args = args;
        comma_args.push_back("--decimal-comma");
        const std::vector<std::string> ordinary = lines(sim(args).out);
        const std::vector<std::string> comma = lines(sim(comma_args).out);
        ASSERT_EQ(comma.size(), ordinary.size());
        ASSERT_GT(comma.size(), 2u);

        const CommaLocale german;
        ASSERT_TRUE(german.in_force());
        std::size_t numbers = 0;
        for (std::size_t n = 0; n < comma.size(); ++n) {
            const std::vector<std::string> fields = split(comma[n], ';');
            const std::vector<std::string> expected = split(ordinary[n], ',');
            ASSERT_EQ(fields.size(), expected.size()) << comma[n];
            for (std::size_t f = 0; f < fields.size(); ++f) {
                double value = 0;
                const std::string& text = expected[f];
                const auto [end, ec] =
                    std::from_chars(text.data(), text.data() + text.size(), value);
                if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
                    ASSERT_EQ(fields[f], text) << "a name or an empty field";
                    continue;
                }
                char* read_to = nullptr;
                const double read = std::strtod(fields[f].c_str(), &read_to);
                ASSERT_EQ(*read_to, '\0') << comma[n] << ": " << fields[f];
                ASSERT_EQ(read, value) << comma[n] << ": " << fields[f];
                ++numbers;
            }
        }
        EXPECT_GT(numbers, comma.size()) << "most fields are numbers";
    }
}

TEST(SimProgram, DecimalCommaIsTheSameInAnyLocale) {
    const std::string german =
        std::string("LOCPATH=") + VIBRANO_COMMA_LOCALES + " LC_ALL=de_DE.UTF-8";
    EXPECT_EQ(
        program_output(" --x0 -0.25 --steps 200 --digits 4 --energy --decimal-comma", german),
        sim({"--x0", "-0.25", "--steps", "200", "--digits", "4", "--energy", "--decimal-comma"})
            .out);
}

TEST(Sweep, AnyCountStreamsUntilTheOutputCloses) {
    struct Case {
        const char* count;
        int code;
    };
    // Past the first block the sweep ends at the failed write, told once; the
    // top count could never be held, nor run to its end.
    for (const Case& c : {Case{"1", 0}, Case{"8192", 1}, Case{"18446744073709551615", 1}}) {
        SCOPED_TRACE(c.count);
        ClosingOutput out(1 << 14);
        std::FILE* err = std::tmpfile();
        const int code =
            run_sim(command({"--sweep", std::string("x0=0:1:") + c.count, "--steps", "1"}),
                    out.file(), err);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(contents(err), c.code ? "vibrano-sim: the output could not be written.\n" : "");
        // The rows taken are the first values', in order.
        const auto rows = table(out.lines());
        EXPECT_GE(rows.size(), 1u);
        const SweepRange range{2, 0, 1, std::stoull(c.count)};
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(number(rows[i][X0]), double(float(range.value(i)))) << i;
    }
}

// The built program's sweep of the top count, its output read by `head -3`.
TEST(SweepProgram, StopsWhenTheReaderHasGone) {
    const std::string status_file = ::testing::TempDir() + "sweep_status";
    // Killed by the closed pipe's signal (128 + 13), or, where it is ignored,
    // told by the failed write.
    struct Case {
        const char* shell;
        int status;
    };
    for (const Case& c : {Case{"", 141}, Case{"trap '' PIPE; ", 1}}) {
        SCOPED_TRACE(c.shell);
        const std::string command = std::string("{ ") + c.shell + VIBRANO_SIM_PROGRAM +
                                    " --sweep x0=0:1:18446744073709551615 --steps 1 2>/dev/null; "
                                    "echo $? >" +
                                    status_file + "; } | head -3";
        std::FILE* pipe = popen(command.c_str(), "r");
        ASSERT_TRUE(pipe);
        std::string text;
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) text.append(buf, n);
        EXPECT_EQ(pclose(pipe), 0);
        EXPECT_EQ(table(lines(text)).size(), 2u);
        EXPECT_EQ(contents(std::fopen(status_file.c_str(), "r")), std::to_string(c.status) + "\n");
    }
}

} // namespace
} // namespace vibrano
