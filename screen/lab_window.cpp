/*
 * Builds and fills the lab view window. One tab holds four plots, each with its own save actions,
 * plus a copy button; the other tab holds the theory and fit numbers. show_run keeps its own copy
 * of the record, and the plots, the numbers and the copied table are all made from that copy. On a
 * language change, set_texts calls show_run again so the engine's words follow. Saving lays out
 * the plot's figure again at a fixed size instead of capturing the view on screen.
 */
#include "screen/lab_window.h"

#include "csv/shortest_number.h"
#include "files/saved_file.h"
#include "plot/drawing.h"
#include "plot/lab_figures.h"
#include "plot/lab_numbers.h"
#include "plot/svg_writer.h"
#include "screen/accessible_texts.h"
#include "screen/plot_painter.h"
#include "screen/plot_view.h"
#include "screen/save_place.h"
#include "screen/toolkit.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace vibrano {
namespace {

// The bytes go out through save_file in one write. The reason it returns is empty on success,
// which is how save reads it.
QString write_bytes(const QString& path, const QByteArray& bytes) {
    const std::string reason =
        save_file(QFile::encodeName(path).toStdString(), [&](const FileWriter& write) {
            return write(bytes.constData(), std::size_t(bytes.size()));
        });
    return QString::fromLocal8Bit(reason);
}

// The buffer writes straight into bytes, which hold the whole PNG file once save returns.
QByteArray png_bytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A value in the fewest digits that read back to it, with `mark` for its period.
void append_number(std::string& row, double value, const std::string& mark) {
    // The digits run from text to end and are copied one at a time, with mark in place of '.': 2.5
    // with mark "," becomes "2,5".
    char text[shortest_number_size];
    const char* end = write_shortest(text, value);
    for (const char* c = text; c != end; ++c) {
        if (*c == '.')
            row += mark;
        else
            row += *c;
    }
}

// A figure of the numbers: ten significant digits, the locale's decimal mark.
QString figure(double value) { return QLocale().toString(value, 'g', 10); }

// The columns of the numbers: quantity, theory, fit, standard error, unit.
QStringList number_cells(const LabNumber& n) {
    // A quantity with no theory value shows its note in the theory column instead. One with no fit
    // leaves the fit and error cells empty. The error is written with two significant digits.
    const QString theory = n.theory ? figure(*n.theory) : QString::fromStdString(n.note);
    return {QString::fromStdString(n.quantity), theory, n.fit ? figure(n.fit->value) : QString(),
            n.fit ? QLocale().toString(n.fit->error, 'g', 2) : QString(),
            QString::fromStdString(n.unit)};
}

// The order here must match number_cells, since both the table header and numbers_text pair
// columns with cells by position.
QStringList number_columns() {
    return {LabWindow::tr("quantity"), LabWindow::tr("theory"), LabWindow::tr("fit"),
            LabWindow::tr("std. error"), LabWindow::tr("unit")};
}

} // namespace

LabWindow::LabWindow(QWidget* owner, SavePlace& save_place,
                     std::function<void(const QString&)> tell_user)
    : QWidget(owner, toolkit::owned_window), save_place_(save_place),
      tell_user_(std::move(tell_user)) {
    setObjectName("lab_window");
    // The plots on one page, the numbers on another: each has the room it needs.
    auto* pages = pages_ = new QTabWidget(this);
    pages->setObjectName("lab_pages");
    (new QVBoxLayout(this))->addWidget(pages);
    auto* plots_page = new QWidget(pages);
    auto* grid = new QGridLayout(plots_page);
    pages->addTab(plots_page, {});
    // The order matches the indices used in show_run. save uses the part of each name before '_'
    // as the file's base name: "motion_plot" suggests "motion.png".
    const char* names[] = {"motion_plot", "energy_plot", "phase_plot", "exact_plot"};
    for (std::size_t i = 0; i < plots_.size(); ++i) {
        PlotView* view = plots_[i] = new PlotView(plots_page);
        view->setObjectName(names[i]);
        // With this policy, a right click shows the view's own actions, which are the two saves
        // added below.
        view->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* png = new QAction(view);
        png->setObjectName("save_png");
        connect(png, &QAction::triggered, this, [this, view] { save(view, false); });
        auto* svg = new QAction(view);
        svg->setObjectName("save_svg");
        connect(svg, &QAction::triggered, this, [this, view] { save(view, true); });
        view->addActions({png, svg});
        // The plots fill two columns: views 0 and 1 on row 0, views 2 and 3 on row 1. Row 2 holds
        // the hint and the copy button.
        grid->addWidget(view, int(i / 2), int(i % 2));
    }
    hint_ = new QLabel(plots_page);
    grid->addWidget(hint_, 2, 0);
    copy_ = new QPushButton(plots_page);
    copy_->setObjectName("copy_button");
    connect(copy_, &QPushButton::clicked, this, [this] { copy_table(); });
    grid->addWidget(copy_, 2, 1, Qt::AlignRight);
    auto* numbers_page = numbers_page_ = new QWidget(pages);
    auto* numbers_layout = new QVBoxLayout(numbers_page);
    pages->addTab(numbers_page, {});
    // The column count comes from number_columns, so the header and the rows agree.
    numbers_table_ = new QTableWidget(0, int(number_columns().size()), numbers_page);
    numbers_table_->setObjectName("numbers_table");
    numbers_table_->verticalHeader()->hide();
    numbers_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    numbers_table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    numbers_layout->addWidget(numbers_table_);
    copy_numbers_ = new QPushButton(numbers_page);
    copy_numbers_->setObjectName("copy_numbers_button");
    connect(copy_numbers_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(numbers_text()); });
    numbers_layout->addWidget(copy_numbers_, 0, Qt::AlignRight);
    // Large enough for three stacked panels with their ticks, within the screen.
    const QRect room = owner->screen()->availableGeometry();
    // For example, on an available screen area of 1920×1080 the window gets min(1400, 1824) = 1400
    // by min(1000, 972) = 972.
    resize(std::min(1400, room.width() * 19 / 20), std::min(1000, room.height() * 9 / 10));
    // This comes last because set_texts reaches every widget built above.
    set_texts();
}

void LabWindow::set_texts() {
    setWindowTitle(tr("VIBRANO lab view"));
    accessible::name_controls(*this, accessible::lab_view_texts());
    pages_->setTabText(0, tr("Plots"));
    pages_->setTabText(1, tr("Numbers: theory and fit"));
    for (PlotView* view : plots_) {
        view->findChild<QAction*>("save_png")->setText(tr("Save as PNG..."));
        view->findChild<QAction*>("save_svg")->setText(tr("Save as SVG..."));
    }
    hint_->setText(tr("Right-click a plot to save it as PNG or SVG."));
    copy_->setText(tr("Copy table"));
    copy_->setToolTip(tr("The run's t, x, v, a and energies, parted by tabs, for a spreadsheet"));
    copy_numbers_->setText(tr("Copy numbers"));
    copy_numbers_->setToolTip(tr("The numbers, parted by tabs, for a spreadsheet"));
    numbers_table_->setHorizontalHeaderLabels(number_columns());
    // The plots' and the numbers' words are the engine's: they are made anew.
    if (record_.started()) show_run(record_);
}

void LabWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) set_texts();
    QWidget::changeEvent(event);
}

void LabWindow::show_run(const RunRecord& record) {
    // The copy is kept because set_texts, saving and table_text all work from record_ later.
    record_ = record;
    LabFigures figures = lab_figures(record_);
    plots_[0]->show_figure(std::move(figures.motion));
    plots_[1]->show_figure(std::move(figures.energy));
    plots_[2]->show_figure(std::move(figures.phase));
    plots_[3]->show_figure(std::move(figures.exact));
    // Once the numbers are hidden, numbers_ stays empty, so the table gets no rows and
    // numbers_text gives only its header.
    if (numbers_shown_) numbers_ = lab_numbers(record_);
    // setRowCount drops rows left from a longer earlier run. setItem replaces each cell's item
    // with a new one.
    numbers_table_->setRowCount(int(numbers_.size()));
    for (int row = 0; row < int(numbers_.size()); ++row) {
        const QStringList cells = number_cells(numbers_[std::size_t(row)]);
        for (int column = 0; column < int(cells.size()); ++column)
            numbers_table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

void LabWindow::hide_numbers() {
    numbers_shown_ = false;
    numbers_.clear();
    numbers_table_->setRowCount(0);
    // indexOf finds the page wherever it sits among the tabs. removeTab only takes the page out of
    // the tab widget, so hide keeps it from showing as a loose child.
    pages_->removeTab(pages_->indexOf(numbers_page_));
    numbers_page_->hide();
}

QString LabWindow::numbers_text() const {
    QString text = number_columns().join('\t') + '\n';
    for (const LabNumber& n : numbers_) text += number_cells(n).join('\t') + '\n';
    return text;
}

void LabWindow::save(const PlotView* view, bool as_svg) {
    const QString base = view->objectName().section('_', 0, 0);
    const QString path =
        as_svg
            ? save_place_.ask(tr("Save plot as SVG"), base + ".svg", {tr("SVG pictures (*.svg)")})
                  .path
            : save_place_.ask(tr("Save plot as PNG"), base + ".png", {tr("PNG pictures (*.png)")})
                  .path;
    if (path.isEmpty()) return;
    // The figure is laid out anew at saved_width × saved_height, so the saved size does not depend
    // on the view's size on screen.
    const Drawing drawing = lay_out(view->figure(), saved_width, saved_height);
    const QByteArray bytes =
        as_svg ? QByteArray::fromStdString(svg_text(drawing)) : png_bytes(drawing_image(drawing));
    if (const QString problem = write_bytes(path, bytes); !problem.isEmpty())
        tell_user_(tr("The plot could not be saved as %1:\n%2").arg(path, problem));
}

QString LabWindow::table_text() const {
    // The decimal mark is read from the current locale on each call, so a locale change takes
    // effect in the next copy.
    const std::string mark = QLocale().decimalPoint().toStdString();
    // The symbol columns stay untranslated; only the energy names are translated.
    const QString header = "t (s)\tx (m)\tv (m/s)\ta (m/s²)\t" + tr("kinetic (J)") + '\t' +
                           tr("potential (J)") + '\t' + tr("total (J)") + '\n';
    std::string text = header.toStdString();
    // Each moment becomes one row: six values each followed by a tab, then the total, which ends
    // the line. Returning true keeps the replay going to the last moment.
    replay_energies(record_, [&](const LabMoment& m) {
        for (const double value : {m.t, m.x, m.v, m.a, m.kinetic, m.potential}) {
            append_number(text, value, mark);
            text += '\t';
        }
        append_number(text, m.total, mark);
        text += '\n';
        return true;
    });
    return QString::fromStdString(text);
}

void LabWindow::copy_table() const { QGuiApplication::clipboard()->setText(table_text()); }

} // namespace vibrano
