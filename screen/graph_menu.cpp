#include "screen/graph_menu.h"

#include "csv/record_csv.h"
#include "files/saved_file.h"
#include "picture/graph.h"
#include "runs/run_controller.h"
#include "screen/surface_view.h"
#include "screen/system.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>

namespace vibrano {
namespace {

// The kinds of CSV offered, the ordinary one first: the chosen one's index
// is its format's.
const QStringList csv_kinds = {"CSV, decimal point (*.csv)",
                               "CSV for a decimal-comma spreadsheet (*.csv)"};
const CsvFormat csv_formats[] = {{}, {std::nullopt, true}};

SaveAnswer ask_with_dialog(QWidget* parent, const SaveQuestion& question) {
    QFileDialog dialog(parent, question.caption, question.suggested);
    dialog.setNameFilters(question.filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(question.ending);
    if (dialog.exec() != QDialog::Accepted) return {};
    return {dialog.selectedFiles().value(0),
            std::max<qsizetype>(0, question.filters.indexOf(dialog.selectedNameFilter()))};
}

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

GraphMenu::GraphMenu(SurfaceView* graph, const RunController& runs,
                     std::function<void(const QString&)> tell_user,
                     std::function<SaveAnswer(const SaveQuestion&)> ask_save_path)
    : QObject(graph), graph_(graph), runs_(runs), tell_user_(std::move(tell_user)),
      ask_save_path_(std::move(ask_save_path)) {
    if (!ask_save_path_)
        ask_save_path_ = [graph](const SaveQuestion& q) { return ask_with_dialog(graph, q); };
    // A right click and the menu key alike ask for the menu.
    graph_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(graph_, &QWidget::customContextMenuRequested, this, [this](QPoint at) { open(at); });
}

void GraphMenu::open(QPoint at) {
    if (runs_.running()) return;
    auto* menu = new QMenu(graph_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction("Save graph as...", this, [this] { save_graph_as(); });
    QAction* data = menu->addAction("Save data as CSV...", this, [this] { save_data(); });
    data->setEnabled(runs_.record().started());
    menu->popup(graph_->mapToGlobal(at));
}

SaveAnswer GraphMenu::ask(const QString& caption, const QString& name, const QStringList& filters) {
    if (folder_.isEmpty()) folder_ = working_folder().path;
    const QString suffix = QFileInfo(name).suffix();
    const SaveAnswer answer =
        ask_save_path_({caption, QDir(folder_).filePath(name), filters, suffix});
    if (!answer.path.isEmpty()) folder_ = QFileInfo(answer.path).absolutePath();
    return answer;
}

void GraphMenu::save_graph_as() {
    const QString path = ask("Save graph as", "Graph.png", {"Pictures (*.png *.bmp)"}).path;
    if (path.isEmpty()) return;
    const std::string problem = save_graph(graph_->surface(), QFile::encodeName(path).toStdString(),
                                           screen_resolution());
    if (!problem.empty())
        tell_user_(QString("The graph could not be saved as %1:\n%2")
                       .arg(path, QString::fromLocal8Bit(problem)));
}

void GraphMenu::save_data() {
    const auto [path, kind] = ask("Save data as CSV", "Run.csv", csv_kinds);
    if (path.isEmpty()) return;
    const CsvFormat& format = csv_formats[std::clamp<qsizetype>(kind, 0, csv_kinds.size() - 1)];
    if (const QString problem = write_csv(runs_.record(), path, format); !problem.isEmpty())
        tell_user_(QString("The data could not be saved as %1:\n%2").arg(path, problem));
}

} // namespace vibrano
