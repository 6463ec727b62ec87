#pragma once
// What the tests of saving share: a window working in a temporary folder of
// its own, as a user who saves there, and the ways to make a write fail.
#include "failing_disks.h"
#include "window_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vibrano::test {

class FolderTest : public WindowTest {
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

    static QByteArray bytes_of(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QString previous;
};

} // namespace vibrano::test
