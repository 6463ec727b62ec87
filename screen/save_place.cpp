/*
 * Asks the user for a path to save to or to open, through the callbacks given or, by default, a
 * QFileDialog owned by the given widget. Both kinds of question start in one shared folder, which
 * begins as the working folder and moves to the folder of each path the user accepts.
 */
#include "screen/save_place.h"

#include "screen/system.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace vibrano {
namespace {

SaveAnswer ask_with_dialog(QWidget* parent, const SaveQuestion& question,
                           QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, question.caption, question.suggested);
    dialog.setNameFilters(question.filters);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen) dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(question.ending);
    // A cancelled dialog gives an answer with an empty path, which ask and ask_open treat as no
    // choice and which leaves the folder as it was.
    if (dialog.exec() != QDialog::Accepted) return {};
    return {dialog.selectedFiles().value(0),
            std::max<qsizetype>(0, question.filters.indexOf(dialog.selectedNameFilter()))};
}

} // namespace

SavePlace::SavePlace(QWidget* dialog_owner,
                     std::function<SaveAnswer(const SaveQuestion&)> ask_save_path,
                     std::function<SaveAnswer(const SaveQuestion&)> ask_open_path)
    : ask_save_path_(std::move(ask_save_path)), ask_open_path_(std::move(ask_open_path)) {
    if (!ask_save_path_)
        ask_save_path_ = [dialog_owner](const SaveQuestion& q) {
            return ask_with_dialog(dialog_owner, q, QFileDialog::AcceptSave);
        };
    if (!ask_open_path_)
        ask_open_path_ = [dialog_owner](const SaveQuestion& q) {
            return ask_with_dialog(dialog_owner, q, QFileDialog::AcceptOpen);
        };
}

SaveAnswer SavePlace::ask(const QString& caption, const QString& name,
                          const QStringList& filters) {
    if (folder_.isEmpty()) folder_ = working_folder().path;
    // The name's suffix becomes the dialog's default one, so with "plot.png" suggested, a typed
    // "run" comes back as "run.png".
    const QString suffix = QFileInfo(name).suffix();
    const SaveAnswer answer =
        ask_save_path_({caption, QDir(folder_).filePath(name), filters, suffix});
    if (!answer.path.isEmpty()) folder_ = QFileInfo(answer.path).absolutePath();
    return answer;
}

QString SavePlace::ask_open(const QString& caption, const QStringList& filters) {
    if (folder_.isEmpty()) folder_ = working_folder().path;
    const QString path = ask_open_path_({caption, folder_, filters, {}}).path;
    if (!path.isEmpty()) folder_ = QFileInfo(path).absolutePath();
    return path;
}

} // namespace vibrano
