/*
 * Builds the graph's context menu on each request and carries out its entries: saving the picture,
 * saving the latest run as CSV, and opening the lab view. Each menu is made anew and deletes
 * itself when it closes. The data and lab view entries are enabled only once the record has
 * started, and no menu opens during a run. Both saves ask the SavePlace for a path and report any
 * failure through tell_user.
 */
#include "screen/graph_menu.h"

#include "csv/record_csv.h"
#include "files/saved_file.h"
#include "picture/graph.h"
#include "runs/run_controller.h"
#include "screen/save_place.h"
#include "screen/surface_view.h"
#include "screen/system.h"

#include <QFile>
#include <QMenu>

#include <algorithm>

namespace vibrano {
namespace {

// The kinds of CSV offered, the ordinary one first: the chosen one's index
// is its format's.
QStringList csv_kinds() {
    return {GraphMenu::tr("CSV, decimal point (*.csv)"),
            GraphMenu::tr("CSV for a decimal-comma spreadsheet (*.csv)")};
}
// The first entry is the default format; the second sets the decimal-comma flag. The order matches
// csv_kinds, so the dialog's kind index picks the format.
const CsvFormat csv_formats[] = {{}, {std::nullopt, true}};

// The reason from save_file comes back as local 8-bit text; an empty string is read as success by
// save_data.
QString write_csv(const RunRecord& record, const QString& path, const CsvFormat& format) {
    const std::string reason =
        save_file(QFile::encodeName(path).toStdString(), [&](const FileWriter& write) {
            CsvWriter csv([&](const char* text, std::size_t size) { return write(text, size); },
                          format);
            write_record(csv, record);
            return csv.flush();
        });
    return QString::fromLocal8Bit(reason);
}

} // namespace

GraphMenu::GraphMenu(SurfaceView* graph, const RunController& runs, SavePlace& save_place,
                     std::function<void(const QString&)> tell_user,
                     std::function<void()> open_lab_view, QList<QAction*> more)
    : QObject(graph), graph_(graph), runs_(runs), save_place_(save_place),
      tell_user_(std::move(tell_user)), open_lab_view_(std::move(open_lab_view)),
      more_(std::move(more)) {
    // A right click and the menu key alike ask for the menu.
    graph_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(graph_, &QWidget::customContextMenuRequested, this, [this](QPoint at) { open(at); });
}

void GraphMenu::open(QPoint at) {
    // A request during a run is dropped, not kept for later.
    if (runs_.running()) return;
    auto* menu = new QMenu(graph_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Save graph as..."), this, [this] { save_graph_as(); });
    QAction* data = menu->addAction(tr("Save data as CSV..."), this, [this] { save_data(); });
    data->setEnabled(runs_.record().started());
    QAction* lab = menu->addAction(tr("Lab view..."), this, [this] { open_lab_view_(); });
    lab->setEnabled(runs_.record().started());
    if (!more_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(more_);
    }
    // The requested point is in the graph's coordinates, and popup wants screen coordinates. popup
    // returns at once; the chosen action's slot runs later.
    menu->popup(graph_->mapToGlobal(at));
}

void GraphMenu::save_graph_as() {
    const QString path =
        save_place_.ask(tr("Save graph as"), "Graph.png", {tr("Pictures (*.png *.bmp)")}).path;
    if (path.isEmpty()) return;
    // The path is passed in the file system's encoding. An empty problem string means the picture
    // was written.
    const std::string problem = save_graph(graph_->surface(), QFile::encodeName(path).toStdString(),
                                           screen_resolution());
    if (!problem.empty())
        tell_user_(tr("The graph could not be saved as %1:\n%2")
                       .arg(path, QString::fromLocal8Bit(problem)));
}

void GraphMenu::save_data() {
    const QStringList kinds = csv_kinds();
    const auto [path, kind] = save_place_.ask(tr("Save data as CSV"), "Run.csv", kinds);
    if (path.isEmpty()) return;
    // The kind is clamped so that an index outside the list still picks a listed format: -1 gives
    // 0, and 5 gives 1.
    const CsvFormat& format = csv_formats[std::clamp<qsizetype>(kind, 0, kinds.size() - 1)];
    if (const QString problem = write_csv(runs_.record(), path, format); !problem.isEmpty())
        tell_user_(tr("The data could not be saved as %1:\n%2").arg(path, problem));
}

} // namespace vibrano
