#pragma once
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QAction;

namespace vibrano {

class RunController;
class SavePlace;
class SurfaceView;

// The graph's own menu, opened by a right click on the graph or by the menu
// key while the graph has the focus: "Save graph as..." writes the picture
// as PNG or BMP, by the name's ending; "Save data as CSV..." writes the
// latest run's moments as vibrano-sim writes the same run, with a decimal
// point or, as the kind chosen in the dialog asks, as --decimal-comma writes
// it; "Lab view..." opens the lab view of the latest run; the lessons'
// "Open lesson..." and "Save lesson..." follow. Not during a run: the graph
// and the data are not finished then, as for SAVE.
class GraphMenu : public QObject {
    Q_OBJECT
public:
    // `more` are offered after the menu's own entries (the lessons').
    GraphMenu(SurfaceView* graph, const RunController& runs, SavePlace& save_place,
              std::function<void(const QString&)> tell_user, std::function<void()> open_lab_view,
              QList<QAction*> more = {});

private:
    void open(QPoint at);
    void save_graph_as();
    void save_data();
    SurfaceView* graph_;
    const RunController& runs_;
    SavePlace& save_place_;
    std::function<void(const QString&)> tell_user_;
    std::function<void()> open_lab_view_;
    QList<QAction*> more_;
};

} // namespace vibrano
