#include "screen/save_place.h"

#include "screen/system.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vibrano {
namespace {

QString ask_with_dialog(QWidget* parent, const SaveQuestion& question) {
    QFileDialog dialog(parent, question.caption, question.suggested, question.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(question.ending);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

SavePlace::SavePlace(QWidget* dialog_owner,
                     std::function<QString(const SaveQuestion&)> ask_save_path)
    : ask_save_path_(std::move(ask_save_path)) {
    if (!ask_save_path_)
        ask_save_path_ = [dialog_owner](const SaveQuestion& q) {
            return ask_with_dialog(dialog_owner, q);
        };
}

QString SavePlace::ask(const QString& caption, const QString& name, const QString& filter) {
    if (folder_.isEmpty()) folder_ = working_folder().path;
    const QString suffix = QFileInfo(name).suffix();
    const QString path = ask_save_path_({caption, QDir(folder_).filePath(name), filter, suffix});
    if (!path.isEmpty()) folder_ = QFileInfo(path).absolutePath();
    return path;
}

} // namespace vibrano
