// Lesson files on the disk: read whole, refused in the system's words when
// they cannot be read, and refused unread beyond the largest a lesson can be.
#include "lesson/lesson_file.h"

#include "lesson_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace vibrano {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty folder under the system's temporary directory, made in SetUp and
// removed in TearDown; write() puts a file in it and hands back the path as the UTF-8 bytes that
// read_lesson_file is given.
class LessonFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of this test's own, whatever else runs beside it.
        folder = fs::temp_directory_path() /
                 ("vibrano-lesson-test-" + std::to_string(std::random_device{}()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left under the same name by an earlier run is cleared first, so each test
        // starts from an empty folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string write(const std::string& name, const std::string& text) {
        // The name's bytes are taken as UTF-8 through u8string, so a name such as "Dämpfung"
        // becomes the same characters whatever the system's narrow encoding is.
        const fs::path path = folder / fs::path(std::u8string(name.begin(), name.end()));
        // The temporary stream is closed at the end of this statement, so the whole text is on the
        // disk before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        const std::u8string utf8 = path.u8string();
        return std::string(utf8.begin(), utf8.end());
    }

    fs::path folder;
};

TEST_F(LessonFile, ReadsTheWholeFileUnderAnyName) {
    const std::string path =
        write("Schwingung mit Dämpfung.vibrano", "vibrano-lesson = 1\nmass = 2\nfriction = high\n");
    Lesson lesson;
    const auto refusal = read_lesson_file(path, lesson);
    ASSERT_FALSE(refusal) << refusal_text(*refusal);
    EXPECT_EQ(lesson.preset.texts[0], "2");
    EXPECT_EQ(lesson.preset.friction, Friction::high);
}

TEST_F(LessonFile, RefusesWhatCannotBeReadAndChangesNothing) {
    struct Case {
        const char* name;
        std::string path;
        const char* reason;
    };
    const std::string folder_path = folder.string();
    // "vibrano-lesson = 1\n" is 19 bytes, so 19 plus most_lesson_bytes - 19 + 1 newlines is one
    // byte beyond the limit. "No such file or directory" is the C library's own wording for a
    // missing file.
    const Case cases[] = {
        {"no such file", folder_path + "/none.vibrano", "No such file or directory"},
        {"a folder", folder_path, "it is a folder"},
        {"one byte too many",
         write("large.vibrano",
               "vibrano-lesson = 1\n" + std::string(most_lesson_bytes - 19 + 1, '\n')),
         "the file is larger than a lesson can be"},
        {"a bad line", write("bad.vibrano", "vibrano-lesson = 1\nmass = heavy\n"), "Mass [kg]"},
    };
    for (const Case& c : cases) {
        Lesson lesson;
        lesson.notes.title = "untouched";
        const auto refusal = read_lesson_file(c.path, lesson);
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_NE(refusal->reason.find(c.reason), std::string::npos)
            << c.name << ": " << refusal->reason;
        // A refusal, whether it comes from the disk or from the text, leaves the lesson as it was
        // given.
        EXPECT_EQ(lesson.notes.title, "untouched") << c.name;
    }
}

// The file is exactly most_lesson_bytes long: the 19-byte version line and then blank lines. A
// limit counted one byte short would refuse it.
TEST_F(LessonFile, TheLargestLessonIsRead) {
    const std::string path = write(
        "largest.vibrano", "vibrano-lesson = 1\n" + std::string(most_lesson_bytes - 19, '\n'));
    Lesson lesson;
    EXPECT_FALSE(read_lesson_file(path, lesson));
}

} // namespace
} // namespace vibrano
