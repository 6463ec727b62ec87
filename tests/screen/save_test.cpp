// SAVE: Graph.bmp in the working directory, read back as an image; a write
// that fails leaves the earlier file whole and tells the user.
#include "window_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace vibrano::test {
namespace {

class Save : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    void TearDown() override {
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir::setCurrent(previous);
        WindowTest::TearDown();
    }

    QByteArray saved_bytes() {
        QFile file(folder.filePath("Graph.bmp"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList folder_entries() {
        return QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }

    QTemporaryDir folder;
    QString previous;
};

TEST_F(Save, WritesTheGraphAsABitmapThatReadsBack) {
    struct Case {
        const char* when;
        int iterations; // 0: no run
    };
    for (const Case c : {Case{"at start", 0}, Case{"after a run", 2000}}) {
        if (c.iterations) run_for(c.iterations);
        click(save_button);

        const QImage written(folder.filePath("Graph.bmp"), "BMP");
        ASSERT_FALSE(written.isNull()) << c.when;
        EXPECT_EQ(written.size(), graph().image().size()) << c.when;
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), graph().image()) << c.when;
        EXPECT_EQ(saved_bytes().left(2), QByteArray("BM")) << c.when;
        EXPECT_GT(count_colour(written, grey), 0) << c.when;
        if (c.iterations) {
            EXPECT_GT(count_colour(written, red), 0);
            EXPECT_GT(count_colour(written, blue), 0);
            EXPECT_GT(count_colour(written, black), 0);
        }
        EXPECT_EQ(folder_entries(), QStringList{"Graph.bmp"})
            << c.when << ": nothing left beside it";
    }
    EXPECT_TRUE(told.isEmpty()) << "a successful SAVE is silent: "
                                << told.join(" | ").toStdString();
}

TEST_F(Save, StopAfterResetEnablesSaveOfAnAllWhiteGraph) {
    click(reset_button);
    click(stop_button);
    click(save_button);
    const QImage written(folder.filePath("Graph.bmp"), "BMP");
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(count_colour(written, white), written.width() * written.height());
}

// A write that fails, three ways. As root, permissions do not stop writes, so
// the read-only folder is skipped there; a file size limit stops root too.
enum class Failure { ReadOnlyFolder, FileSizeLimit, FolderInTheWay };

const char* name_of(Failure f) {
    switch (f) {
    case Failure::ReadOnlyFolder: return "ReadOnlyFolder";
    case Failure::FileSizeLimit: return "FileSizeLimit";
    default: return "FolderInTheWay";
    }
}
void PrintTo(Failure f, std::ostream* os) { *os << name_of(f); }

class SaveFails : public Save, public ::testing::WithParamInterface<Failure> {};

TEST_P(SaveFails, KeepsTheEarlierFileAndNamesIt) {
    const Failure failure = GetParam();
    if (failure == Failure::ReadOnlyFolder && geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root from writing";

    if (failure == Failure::FolderInTheWay) {
        ASSERT_TRUE(QDir(folder.path()).mkpath("Graph.bmp"));
        QFile inside(folder.filePath("Graph.bmp/keep"));
        ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
        inside.write("kept");
    } else {
        click(save_button); // an earlier file: the white graph with its axis
    }
    const QByteArray earlier = saved_bytes();
    run_for(1000); // the graph now differs from the earlier file

    struct rlimit old_limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    if (failure == Failure::ReadOnlyFolder) {
        ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    }
    if (failure == Failure::FileSizeLimit) {
        struct rlimit small = old_limit;
        small.rlim_cur = 4096; // far below the bitmap's size
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }

    click(save_button);

    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("Graph.bmp")) << told[0].toStdString();
    if (failure == Failure::FolderInTheWay) {
        QFile inside(folder.filePath("Graph.bmp/keep"));
        ASSERT_TRUE(inside.open(QIODevice::ReadOnly));
        EXPECT_EQ(inside.readAll(), QByteArray("kept"));
    } else {
        EXPECT_EQ(saved_bytes(), earlier) << "the earlier Graph.bmp, byte for byte";
        EXPECT_FALSE(earlier.isEmpty());
    }
    EXPECT_EQ(folder_entries(), QStringList{"Graph.bmp"}) << "no half-written file left behind";
}

INSTANTIATE_TEST_SUITE_P(Ways, SaveFails,
                         ::testing::Values(Failure::ReadOnlyFolder, Failure::FileSizeLimit,
                                           Failure::FolderInTheWay),
                         [](const auto& info) { return std::string(name_of(info.param)); });

} // namespace
} // namespace vibrano::test
