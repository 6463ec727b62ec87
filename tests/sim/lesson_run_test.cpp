// vibrano-sim --lesson FILE: the lesson's run is the one its options make,
// byte for byte; options beside it override it; what only the window uses is
// ignored; and a refused file ends the runner with its line and reason.
#include "sim_outcome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vibrano {
namespace {

namespace fs = std::filesystem;

// A lesson file in the system's temporary folder, removed after the test.
class LessonFile {
public:
    // The path joins the running test's name with a counter shared by every LessonFile, so two
    // lessons made in the same test get different files.
    explicit LessonFile(const std::string& text)
        : path_(fs::temp_directory_path() /
                ("vibrano-sim-lesson-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(count_++) + ".vibrano")) {
        // Binary mode writes the text's bytes unchanged; the temporary stream is closed and
        // flushed before the constructor returns, so the file is complete before any run reads it.
        std::ofstream(path_, std::ios::binary) << text;
    }
    // The destructor also runs when an ASSERT leaves the test early, so the file is removed either
    // way.
    ~LessonFile() { fs::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    static inline int count_ = 0;
    fs::path path_;
};

// args is taken by value and extended, so the result is args followed by more, in that order;
// order matters, since a later option overrides an earlier one.
std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(SimLesson, RunsWhatItsOptionsRun) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> options;
    };
    // Each case pairs a lesson's keys with the options that should make the same run; the third
    // has only keys the window uses, so its options are empty, the default run.
    const Case cases[] = {
        {"parameters and friction",
         "mass = 2\nk = 8\nx0 = 0.5\nv0 = -1\nfriction = moderate\n",
         {"--mass", "2", "--k", "8", "--x0", "0.5", "--v0", "-1", "--friction", "moderate"}},
        {"a drive, and a decimal comma told as for the option",
         "mass = 1,5\ndrive = 0.1:0.77\nfriction = low\n",
         {"--mass", "1,5", "--drive", "0.1:0.77", "--friction", "low"}},
        {"what only the window uses: the same run",
         "language = de\nzoom = fit\nreport = hidden\nperiod = hidden\ntitle = Lab 3\n",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case's text is preceded by the line "vibrano-lesson = 1".
        const LessonFile lesson("vibrano-lesson = 1\n" + c.text);
        // Each case runs twice, as a short CSV of 3000 steps keeping every 100th and as the
        // report, so both outputs must match.
        for (const std::vector<std::string>& more :
             {std::vector<std::string>{"--steps", "3000", "--every", "100"},
              std::vector<std::string>{"--report"}}) {
            const Outcome by_lesson = sim(with({"--lesson", lesson.path()}, more));
            const Outcome by_options = sim(with(c.options, more));
            EXPECT_EQ(by_lesson.code, 0) << by_lesson.err;
            EXPECT_EQ(by_lesson.out, by_options.out);
            // stderr must match as well, which includes the decimal comma warning that "1,5"
            // brings about.
            EXPECT_EQ(by_lesson.err, by_options.err);
        }
    }
}

TEST(SimLesson, OptionsBesideItOverrideItsValues) {
    const LessonFile lesson("vibrano-lesson = 1\nmass = 2\nk = 8\nfriction = high\n");
    const std::vector<std::string> run{"--steps", "2000", "--every", "100"};
    // --k before the lesson and --friction after it both win over the file, while its mass 2
    // stays, as the expected run below shows.
    const Outcome overridden =
        sim(with({"--k", "3", "--lesson", lesson.path(), "--friction", "none"}, run));
    const Outcome expected = sim(with({"--mass", "2", "--k", "3", "--friction", "none"}, run));
    EXPECT_EQ(overridden.code, 0) << overridden.err;
    EXPECT_EQ(overridden.out, expected.out);
    // The lesson alone must differ from the overridden run, or the equality above would prove
    // nothing.
    EXPECT_NE(overridden.out, sim(with({"--lesson", lesson.path()}, run)).out)
        << "the case tells them apart";
}

TEST(SimLesson, ARefusedFileEndsWithItsLineAndReasonAndNothingRuns) {
    const LessonFile bad("vibrano-lesson = 1\nmass = 2\ncolour = red\n");
    // --mass 3 after the file does not save the run: the refusal comes first.
    const Outcome o = sim({"--lesson", bad.path(), "--mass", "3"});
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.out, "");
    // rfind at 0 matches only at the start, so stderr must begin with this text.
    EXPECT_EQ(o.err.rfind("vibrano-sim: the lesson \"", 0), 0u) << o.err;
    EXPECT_NE(o.err.find("\" is refused: line 3: unknown key \"colour\""), std::string::npos)
        << o.err;
    EXPECT_EQ(o.err.find("Usage:"), std::string::npos) << "a file's fault is no usage error";

    // A path that does not exist is refused the same way, with exit code 2 and nothing on stdout.
    const Outcome missing = sim({"--lesson", bad.path() + ".none"});
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("is refused: "), std::string::npos) << missing.err;
    EXPECT_EQ(missing.out, "");
}

TEST(SimLesson, HelpSaysWhatALessonGivesTheRunner) {
    const Outcome o = sim({"--help"});
    EXPECT_NE(o.out.find("--lesson FILE"), std::string::npos);
    EXPECT_NE(o.out.find("ignored here"), std::string::npos);
}

} // namespace
} // namespace vibrano
