/*
 * Wires the window's open and save lesson actions to files. Opening asks SavePlace for a path,
 * reads it with read_lesson_file and hands the result to MainWindow::open_lesson. Saving turns the
 * window's lesson into text, reads that text back, and only then asks for a path and writes it
 * through save_file. Each failure goes to the user through the tell_user callback given at
 * construction, and the step stops there.
 */
#include "screen/lesson_files.h"

#include "files/saved_file.h"
#include "lesson/lesson_file.h"
#include "lesson/lesson_text.h"
#include "runs/run_controller.h"
#include "screen/main_window.h"
#include "screen/save_place.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>

namespace vibrano {
namespace {

// The dialog's filters are translated at each call, so they follow the language in use; the
// lessons' own pattern comes first.
QStringList lesson_kinds() {
    return {QCoreApplication::translate("vibrano::LessonFiles", "VIBRANO lessons (*.vibrano)"),
            QCoreApplication::translate("vibrano::LessonFiles", "All files (*)")};
}

} // namespace

QString lesson_refusal_text(const QString& path, const std::string& reason) {
    return QCoreApplication::translate("vibrano::LessonFiles",
                                       "The lesson %1 could not be opened:\n%2")
        .arg(path, QString::fromStdString(reason));
}

// Both actions are children of the window and are added to it, so their shortcuts act on the
// window; set_texts names them before the shortcuts are set.
LessonFiles::LessonFiles(MainWindow& window, SavePlace& save_place,
                         std::function<void(const QString&)> tell_user)
    : QObject(&window), window_(window), save_place_(save_place), tell_user_(std::move(tell_user)),
      open_(new QAction(&window)), save_(new QAction(&window)) {
    set_texts();
    open_->setObjectName("open_lesson");
    open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open_, &QAction::triggered, this, [this] { open(); });
    save_->setObjectName("save_lesson");
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(save_, &QAction::triggered, this, [this] { save(); });
    window.addActions({open_, save_});
}

void LessonFiles::set_texts() {
    open_->setText(tr("Open lesson..."));
    save_->setText(tr("Save lesson..."));
}

void LessonFiles::open() {
    // A lesson sets the fields and the runs up anew: not while one goes on.
    if (window_.runs().running()) return;
    const QString path = save_place_.ask_open(tr("Open lesson"), lesson_kinds());
    if (path.isEmpty()) return;
    Lesson lesson;
    // QFile::encodeName gives the path in the local 8-bit encoding that the file functions take; a
    // refusal returns before the window is touched.
    if (const auto refusal = read_lesson_file(QFile::encodeName(path).toStdString(), lesson)) {
        tell_user_(lesson_refusal_text(path, refusal_text(*refusal)));
        return;
    }
    window_.open_lesson(lesson);
}

void LessonFiles::save() {
    const std::string text = lesson_text(window_.lesson());
    // What is saved opens again: parameters RUN refuses make no lesson.
    Lesson again;
    // The text is read back before any dialog opens, so a setup that would not reopen is refused
    // without asking for a path.
    if (const auto refusal = read_lesson(text, again)) {
        tell_user_(
            tr("The lesson could not be saved:\n%1").arg(QString::fromStdString(refusal->reason)));
        return;
    }
    const QString path = save_place_.ask(tr("Save lesson"), "Lesson.vibrano", lesson_kinds()).path;
    if (path.isEmpty()) return;
    const std::string problem =
        save_file(QFile::encodeName(path).toStdString(),
                  [&](const FileWriter& write) { return write(text.data(), text.size()); });
    // An empty problem means the write succeeded; the text from save_file is taken as local 8-bit.
    if (!problem.empty())
        tell_user_(tr("The lesson could not be saved as %1:\n%2")
                       .arg(path, QString::fromLocal8Bit(problem)));
}

} // namespace vibrano
