#pragma once
#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QAction;

namespace vibrano {

class MainWindow;
class SavePlace;

// The user's text when the lesson at `path` could not be opened for `reason`.
QString lesson_refusal_text(const QString& path, const std::string& reason);

// Opening and saving lessons from the window: "Open lesson..." (Ctrl+O), not
// during a run, and "Save lesson..." (Ctrl+Shift+S), each an action of the
// window, offered in the graph's menu too. A lesson that cannot be read, or a
// setup that would not read back as one (parameters RUN refuses), is told and
// changes nothing. The files are found and written through the window's
// SavePlace and save_file.
class LessonFiles : public QObject {
    Q_OBJECT
public:
    LessonFiles(MainWindow& window, SavePlace& save_place,
                std::function<void(const QString&)> tell_user);

    QAction* open_action() const { return open_; }
    QAction* save_action() const { return save_; }

    // Names the menu's items in the window's language.
    void set_texts();

    void open();
    void save();

private:
    MainWindow& window_;
    SavePlace& save_place_;
    std::function<void(const QString&)> tell_user_;
    QAction *open_, *save_;
};

} // namespace vibrano
