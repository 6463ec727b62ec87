// Junk read as a lesson: random bytes, and a good lesson broken byte by byte.
// Whatever arrives, the reader ends, refuses with a line the text has, or
// reads a lesson that it writes and reads back as the same.
#include "lesson/lesson_reader.h"
#include "lesson/lesson_text.h"

#include "lesson_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace vibrano {
namespace {

using test::describe;

const std::string good = "vibrano-lesson = 1\n"
                         "title = Ein Feder-Masse-System\n"
                         "mass = 2\nk = 8\nx0 = 0.5\nv0 = -1\n"
                         "friction = low\ndrive = 0.1:0.77\nlanguage = de\nzoom = 1.5\n"
                         "report = hidden\nperiod = shown\n";

// Checks what the reader made of `text`; false when it broke a rule.
bool judged_well(const std::string& text) {
    Lesson lesson;
    const auto refusal = read_lesson(text, lesson);
    if (refusal) {
        const auto lines = std::size_t(std::count(text.begin(), text.end(), '\n')) + 1;
        EXPECT_LE(refusal->line, lines) << refusal->reason;
        EXPECT_FALSE(refusal->reason.empty());
        EXPECT_EQ(describe(lesson), describe(Lesson{})) << "a refused text changed the lesson";
        return refusal->line <= lines && (refusal->line > 0 || text.size() > most_lesson_bytes);
    }
    Lesson again;
    const auto reread = read_lesson(lesson_text(lesson), again);
    EXPECT_FALSE(reread) << refusal_text(*reread);
    EXPECT_EQ(describe(again), describe(lesson));
    return !reread && describe(again) == describe(lesson);
}

TEST(LessonJunk, RandomBytesAreRefused) {
    std::mt19937 random(20261213);
    for (int round = 0; round < 2000; ++round) {
        std::string junk(random() % 300, '\0');
        for (char& c : junk) c = char(random());
        if (round % 2) junk.insert(0, "vibrano-lesson = 1\n"); // past the first line
        ASSERT_TRUE(judged_well(junk)) << "round " << round;
    }
}

TEST(LessonJunk, AGoodLessonBrokenByteByByteIsReadOrRefusedCleanly) {
    ASSERT_TRUE(judged_well(good));
    std::mt19937 random(7);
    const std::string bytes = std::string("\0\n\r\t =\"#;\x80\xC3\xFF", 13) + "0123456789eE.,:-+";
    int read = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text = good;
        for (int change = 0, n = 1 + int(random() % 3); change < n; ++change) {
            const std::size_t at = random() % text.size();
            const char byte = bytes[random() % bytes.size()];
            switch (random() % 3) {
            case 0: text[at] = byte; break;
            case 1: text.insert(text.begin() + std::ptrdiff_t(at), byte); break;
            default: text.erase(at, 1 + random() % 8);
            }
            if (text.empty()) text.assign(1, 'x');
        }
        const bool well = judged_well(text);
        ASSERT_TRUE(well) << "round " << round << ":\n" << text;
        Lesson lesson;
        read += !read_lesson(text, lesson);
    }
    // Both ways are taken: some breaks leave a lesson, most do not.
    EXPECT_GT(read, 100);
    EXPECT_LT(read, 4900);
}

TEST(LessonJunk, AHugeFileIsRefusedAsAWhole) {
    std::string huge = good + std::string(most_lesson_bytes, '#');
    Lesson lesson;
    const auto refusal = read_lesson(huge, lesson);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->line, 0u);
}

} // namespace
} // namespace vibrano
