#pragma once
#include "screen/window_settings.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

namespace vibrano {

class RunController;
class SurfaceView;

// The graph's own menu, opened by a right click on the graph or by the menu
// key while the graph has the focus: "Save graph as..." writes the picture
// as PNG or BMP, by the name's ending; "Save data as CSV..." writes the
// latest run's moments as vibrano-sim writes the same run, with a decimal
// point or, as the kind chosen in the dialog asks, as --decimal-comma writes
// it. Not during a run:
// the graph and the data are not finished then, as for SAVE.
class GraphMenu : public QObject {
    Q_OBJECT
public:
    GraphMenu(SurfaceView* graph, const RunController& runs,
              std::function<void(const QString&)> tell_user,
              std::function<SaveAnswer(const SaveQuestion&)> ask_save_path);

private:
    void open(QPoint at);
    void save_graph_as();
    void save_data();
    // Where and as which of `filters` the user chose to save `name`, asked
    // in the folder they last saved in.
    SaveAnswer ask(const QString& caption, const QString& name, const QStringList& filters);

    SurfaceView* graph_;
    const RunController& runs_;
    std::function<void(const QString&)> tell_user_;
    std::function<SaveAnswer(const SaveQuestion&)> ask_save_path_;
    QString folder_; // where the user last saved; empty: the working folder
};

} // namespace vibrano
