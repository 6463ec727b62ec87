// save_file: the one way a user's file is written (SAVE, the graph's menu,
// the runner's --graph). A file that cannot be written in full leaves the
// earlier one byte for byte and says the system's reason, whether the write
// fails on the way or only at the end, when the last buffered bytes go out.
#include "failing_disks.h"
#include "files/saved_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

namespace vibrano::test {
namespace {

enum class Failure { FileSizeLimit, FullDisk };

struct Case {
    const char* name;
    Failure failure;
    qsizetype size; // bytes of the new file
};

// A small file fits in the writer's buffer, so nothing reaches the disk
// before the file is committed; a larger one fails on the way.
const Case cases[] = {
    {"SmallFileOverASizeLimit", Failure::FileSizeLimit, 1000},
    {"LargeFileOverASizeLimit", Failure::FileSizeLimit, 100000},
    {"SmallFileOnAFullDisk", Failure::FullDisk, 1000},
    {"LargeFileOnAFullDisk", Failure::FullDisk, 100000},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

QByteArray bytes_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString save(const QString& path, const QByteArray& bytes) {
    return save_file(path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

class SavedFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString in_folder(const QString& name) const { return folder.filePath(name); }
    QStringList entries() const { return QDir(folder.path()).entryList(QDir::Files); }

    QTemporaryDir folder;
};

TEST_F(SavedFile, ReplacesTheEarlierFileWithTheWholeNewOne) {
    const QByteArray earlier(3000, 'e'), later(100000, 'l');
    ASSERT_EQ(save(in_folder("run.csv"), earlier), "");
    ASSERT_EQ(save(in_folder("run.csv"), later), "");
    EXPECT_EQ(bytes_of(in_folder("run.csv")), later);
    EXPECT_EQ(entries(), QStringList{"run.csv"}) << "nothing left beside it";
}

class SavedFileFails : public SavedFile, public ::testing::WithParamInterface<Case> {};

TEST_P(SavedFileFails, KeepsTheEarlierFileAndSaysWhy) {
    const Case c = GetParam();
    std::optional<SmallDisk> disk;
    if (c.failure == Failure::FullDisk) {
        disk.emplace(folder.path().toStdString(), 256 * 1024);
        if (!disk->mounted()) GTEST_SKIP() << "this program may not mount a file system here";
    }
    const QString path = in_folder("graph.png");
    const QByteArray earlier(1500, 'e'), later(c.size, 'l');
    ASSERT_EQ(save(path, earlier), "");

    QString reason;
    int error = 0;
    if (c.failure == Failure::FileSizeLimit) {
        const FileSizeLimit limit(512);
        ASSERT_TRUE(limit.in_force());
        reason = save(path, later);
        error = EFBIG;
    } else {
        ASSERT_TRUE(disk->fill_up("filler"));
        reason = save(path, later);
        error = ENOSPC;
        QFile::remove(in_folder("filler"));
    }
    EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(error)));
    EXPECT_EQ(bytes_of(path), earlier) << "the earlier file, byte for byte";
    EXPECT_EQ(entries(), QStringList{"graph.png"}) << "no half-written file left behind";
}

INSTANTIATE_TEST_SUITE_P(Ways, SavedFileFails, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vibrano::test
