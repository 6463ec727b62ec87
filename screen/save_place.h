#pragma once
#include "screen/window_settings.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace vibrano {

// Where the user saves a file of their choosing, or finds one to open: the
// question put to them (the usual file dialog unless the window's settings
// answer it), starting in the folder they last saved in or opened from,
// shared by every save and open of the window.
class SavePlace {
public:
    SavePlace(QWidget* dialog_owner,
              std::function<SaveAnswer(const SaveQuestion&)> ask_save_path,
              std::function<SaveAnswer(const SaveQuestion&)> ask_open_path = {});

    // The path the user chose for `name` (its ending the one added to a name
    // typed without one) and which of `filters` they chose it as; an empty
    // path when they thought better of it.
    SaveAnswer ask(const QString& caption, const QString& name, const QStringList& filters);
    // The file the user chose to open among `filters`; empty when none.
    QString ask_open(const QString& caption, const QStringList& filters);

private:
    std::function<SaveAnswer(const SaveQuestion&)> ask_save_path_, ask_open_path_;
    QString folder_; // where the user last saved; empty: the working folder
};

} // namespace vibrano
