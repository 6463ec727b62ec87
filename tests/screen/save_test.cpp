// SAVE: Graph.bmp in the working directory, read back as an image; a write
// that fails leaves the earlier file whole and tells the user the folder and
// the reason.
#include "image_view.h"
#include "folder_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace vibrano::test {
namespace {

class Save : public FolderTest {
protected:
    QByteArray saved_bytes() { return bytes_of(folder.filePath("Graph.bmp")); }
    QStringList folder_entries() {
        return QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }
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
        EXPECT_EQ(written.size(), as_qimage(graph().image()).size()) << c.when;
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), as_qimage(graph().image())) << c.when;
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

// A write that fails, five ways. As root, permissions do not stop writes, so
// the read-only folder is skipped there; a file size limit stops root too. A
// full disk is a small file system of its own, where the system lets this
// program mount one.
enum class Failure { ReadOnlyFolder, FileSizeLimit, FolderInTheWay, FullDisk, DeletedFolder };

const char* name_of(Failure f) {
    switch (f) {
    case Failure::ReadOnlyFolder: return "ReadOnlyFolder";
    case Failure::FileSizeLimit: return "FileSizeLimit";
    case Failure::FolderInTheWay: return "FolderInTheWay";
    case Failure::FullDisk: return "FullDisk";
    default: return "DeletedFolder";
    }
}
void PrintTo(Failure f, std::ostream* os) { *os << name_of(f); }

// What the user is told the reason is: the system's own words where it has them.
QString reason_of(Failure f) {
    const auto system = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    switch (f) {
    case Failure::ReadOnlyFolder: return system(EACCES);
    case Failure::FileSizeLimit: return system(EFBIG);
    case Failure::FolderInTheWay: return system(EISDIR);
    case Failure::FullDisk: return system(ENOSPC);
    default: return system(ENOENT);
    }
}

class SaveFails : public Save, public ::testing::WithParamInterface<Failure> {
protected:
    void TearDown() override {
        QDir::setCurrent(previous);
        disk.reset();
        Save::TearDown();
    }

    // Puts a file system of `bytes` over the folder and works in it; false
    // where the system does not let this program mount one.
    bool mount_small_disk(qint64 bytes) {
        disk.emplace(folder.path().toStdString(), bytes);
        return disk->mounted() && QDir::setCurrent(folder.path());
    }

    std::optional<SmallDisk> disk;
};

TEST_P(SaveFails, KeepsTheEarlierFileAndNamesIt) {
    const Failure failure = GetParam();
    if (failure == Failure::ReadOnlyFolder && geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root from writing";

    QString working = QFileInfo(folder.path()).canonicalFilePath();
    if (failure == Failure::FolderInTheWay) {
        ASSERT_TRUE(QDir(folder.path()).mkpath("Graph.bmp"));
        QFile inside(folder.filePath("Graph.bmp/keep"));
        ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
        inside.write("kept");
    } else if (failure == Failure::FullDisk) {
        click(save_button); // how large a bitmap is
        const qint64 bitmap = saved_bytes().size();
        ASSERT_GT(bitmap, 0);
        // Room for the earlier file and half another.
        if (!mount_small_disk(bitmap * 3 / 2))
            GTEST_SKIP() << "this program may not mount a small file system here";
        click(save_button); // an earlier file on the small disk
    } else {
        click(save_button); // an earlier file: the white graph with its axis
    }
    const QByteArray earlier = saved_bytes();
    run_for(1000); // the graph now differs from the earlier file

    if (failure == Failure::ReadOnlyFolder) {
        ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    }
    std::optional<FileSizeLimit> limit;
    if (failure == Failure::FileSizeLimit) {
        limit.emplace(4096); // far below the bitmap's size
        ASSERT_TRUE(limit->in_force());
    }
    if (failure == Failure::DeletedFolder) {
        // The program works in a folder of its own, which is then deleted.
        ASSERT_TRUE(QDir(folder.path()).mkdir("gone"));
        ASSERT_TRUE(QDir::setCurrent(folder.filePath("gone")));
        ASSERT_TRUE(QDir(folder.path()).rmdir("gone"));
        working += "/gone";
    }

    click(save_button);

    limit.reset();
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("Graph.bmp")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(" in " + working + ":\n")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(reason_of(failure))) << told[0].toStdString();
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
                                           Failure::FolderInTheWay, Failure::FullDisk,
                                           Failure::DeletedFolder),
                         [](const auto& info) { return std::string(name_of(info.param)); });

} // namespace
} // namespace vibrano::test
