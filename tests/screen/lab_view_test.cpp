// The lab view: opened from the graph's menu or by Ctrl+L after a run (never
// during one), each plot drawn in its series' colours, each saved as a PNG
// that reads back and an SVG that parses, and the run's table copied with
// the locale's decimal mark.
#include "graph_menu_test.h"

#include "plot/lab_figures.h"
#include "screen/lab_window.h"
#include "screen/plot_view.h"

#include <QAction>
#include <QClipboard>
#include <QLocale>
#include <QTableWidget>
#include <QXmlStreamReader>

#include <map>

namespace vibrano::test {
namespace {

const char* const plot_names[] = {"motion_plot", "energy_plot", "phase_plot", "exact_plot"};

QColor as_qcolor(Rgb c) { return QColor(c.red, c.green, c.blue); }

class LabView : public GraphMenuTest {
protected:
    LabWindow* lab() const { return form->lab_window(); }
    // Ctrl+L in the active window: the main window, or the lab view once it is open.
    void press_ctrl_l() {
        QWidget* active = QApplication::activeWindow();
        QTest::keyClick(active ? active : form.get(), Qt::Key_L, Qt::ControlModifier);
    }
    PlotView* plot(const char* name) const { return lab()->findChild<PlotView*>(name); }
    QAction* action(const char* plot_name, const char* name) const {
        return plot(plot_name)->findChild<QAction*>(name);
    }
    // Every series of the plot that the picture shows too few pixels of in
    // its colour: no more than twice its legend's swatch (22 px long, a
    // pixel wider than the curve) would hold.
    static QStringList missing_colours(const Figure& figure, const QImage& image) {
        QStringList missing;
        for (const Panel& panel : figure.panels)
            for (const Series& s : panel.series)
                if (count_colour(image, as_qcolor(s.colour)) <= 2 * 22 * (s.width + 1))
                    missing << QString::fromStdString(s.name);
        return missing;
    }
};

TEST_F(LabView, OpensFromTheMenuAndFromCtrlLAfterARunOnly) {
    press_ctrl_l();
    EXPECT_EQ(lab(), nullptr) << "no run yet";
    QMenu* menu = open_menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(entry(menu, "Lab view..."), nullptr);
    EXPECT_FALSE(entry(menu, "Lab view...")->isEnabled());
    menu->close();

    bool tried = false;
    run_for(1000, [&](int n) {
        if (n != 500) return;
        tried = true;
        press_ctrl_l();
        EXPECT_EQ(lab(), nullptr) << "opened during a run";
    });
    ASSERT_TRUE(tried);

    press_ctrl_l();
    ASSERT_NE(lab(), nullptr);
    EXPECT_TRUE(lab()->isVisible());
    EXPECT_EQ(lab()->parentWidget(), form.get()) << "owned by the main window";
    EXPECT_TRUE(lab()->isWindow());
    lab()->close();

    menu = open_menu();
    ASSERT_NE(menu, nullptr);
    QAction* open = entry(menu, "Lab view...");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isEnabled());
    open->trigger();
    menu->close();
    ASSERT_NE(lab(), nullptr);
    EXPECT_TRUE(lab()->isVisible());
}

TEST_F(LabView, DrawsEveryPlotInItsSeriesColours) {
    for (const Friction friction : {Friction::none, Friction::moderate}) {
        choose(friction);
        run_for(4000);
        press_ctrl_l();
        ASSERT_NE(lab(), nullptr);
        // With one friction the whole run, the exact solution and the difference
        // have panels of their own.
        EXPECT_EQ(plot("exact_plot")->figure().panels.size(), 2u);
        for (const char* name : plot_names) {
            PlotView* view = plot(name);
            ASSERT_NE(view, nullptr) << name;
            ASSERT_FALSE(view->figure().panels.empty()) << name;
            const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(missing_colours(view->figure(), shown), QStringList())
                << name << " " << friction_name(friction);
        }
    }
}

TEST_F(LabView, SavesEachPlotAsAPngThatReadsBackAndAnSvgThatParses) {
    run_for(3000);
    press_ctrl_l();
    ASSERT_NE(lab(), nullptr);
    for (const char* name : plot_names) {
        const Figure& figure = plot(name)->figure();
        answer = {folder.filePath(QString(name) + ".png")};
        action(name, "save_png")->trigger();
        const QImage png(answer.path, "PNG");
        ASSERT_FALSE(png.isNull()) << name;
        EXPECT_EQ(png.size(), QSize(LabWindow::saved_width, LabWindow::saved_height));
        EXPECT_EQ(missing_colours(figure, png.convertToFormat(QImage::Format_RGB32)),
                  QStringList())
            << name;

        answer = {folder.filePath(QString(name) + ".svg")};
        action(name, "save_svg")->trigger();
        QXmlStreamReader xml(bytes_of(answer.path));
        std::map<QString, int> elements;
        QStringList texts;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement) {
                ++elements[xml.name().toString()];
                if (xml.name() == QLatin1String("text")) texts << xml.readElementText();
            }
        EXPECT_FALSE(xml.hasError()) << name << ": " << xml.errorString().toStdString();
        EXPECT_EQ(elements["svg"], 1) << name;
        EXPECT_GT(elements["line"], 10) << name << ": the frame, the grid and the ticks";
        std::size_t series = 0;
        for (const Panel& panel : figure.panels) {
            series += panel.series.size();
            EXPECT_TRUE(texts.contains(QString::fromStdString(panel.y_label))) << name;
        }
        EXPECT_GE(elements["polyline"], int(series)) << name;
        EXPECT_TRUE(texts.contains(QString::fromStdString(figure.x_label))) << name;
    }
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].ending, "png");
    EXPECT_EQ(asked[1].ending, "svg");
    EXPECT_TRUE(told.isEmpty()) << told.join("\n").toStdString();
}

TEST_F(LabView, CopiesTheRunsTableWithTheLocalesDecimalMark) {
    struct LocaleCase {
        QLocale locale;
        QString start_row; // t, x, v, a, kinetic, potential, total at t = 0
    };
    // The start: x = 1 m, a = -3/5 in single precision, 3 * 1^2 / 2 = 1.5 J.
    const LocaleCase cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates),
         "0\t1\t0\t-0.6000000238418579\t0\t1.5\t1.5"},
        {QLocale(QLocale::German, QLocale::Germany),
         "0\t1\t0\t-0,6000000238418579\t0\t1,5\t1,5"},
    };
    run_for(1000);
    press_ctrl_l();
    ASSERT_NE(lab(), nullptr);
    const QLocale before;
    for (const LocaleCase& c : cases) {
        QLocale::setDefault(c.locale);
        QApplication::clipboard()->clear();
        click(lab()->findChild<QPushButton*>("copy_button"));
        const QStringList rows = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QLocale::setDefault(before);
        ASSERT_EQ(rows.size(), 1002) << "a header, the start and 1,000 iterations";
        EXPECT_EQ(rows[0], "t (s)\tx (m)\tv (m/s)\ta (m/s²)\tkinetic (J)\tpotential (J)\ttotal (J)");
        EXPECT_EQ(rows[1], c.start_row);
        EXPECT_NEAR(c.locale.toDouble(rows[501].section('\t', 0, 0)), 1, 1e-9) << "500 steps";
        for (const QString& row : rows) {
            ASSERT_EQ(row.count('\t'), 6) << row.toStdString();
            if (c.locale.decimalPoint() == ",") {
                EXPECT_FALSE(row.contains('.')) << row.toStdString();
            }
        }
        // The last row, read back in the locale, is the run's last moment.
        const QStringList last = rows.back().split('\t');
        const Sample end = fixtures::sample_after(start_texts, 1000);
        EXPECT_DOUBLE_EQ(c.locale.toDouble(last[0]), end.t);
        EXPECT_DOUBLE_EQ(c.locale.toDouble(last[1]), end.x);
        EXPECT_DOUBLE_EQ(c.locale.toDouble(last[2]), end.v);
    }
}

TEST_F(LabView, ShowsAndCopiesTheNumbersBesideTheTheory) {
    choose(Friction::moderate);
    run_for(3000);
    press_ctrl_l();
    ASSERT_NE(lab(), nullptr);
    auto* table = lab()->findChild<QTableWidget*>("numbers_table");
    ASSERT_NE(table, nullptr);
    // The quantity's row, found by its first cell.
    const auto row_of = [&](const QString& quantity) {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == quantity) return row;
        ADD_FAILURE() << "no row " << quantity.toStdString();
        return 0;
    };
    const int decay = row_of("decay rate γ = b/2m");
    // Moderate friction: b/2m = -ln(0.9995)/0.004 s = 0.125 1/s, fitted as well.
    EXPECT_NEAR(table->item(decay, 1)->text().toDouble(), 0.125031, 1e-5);
    EXPECT_NEAR(table->item(decay, 2)->text().toDouble(), 0.125031, 1e-4);
    EXPECT_EQ(table->item(decay, 4)->text(), "1/s");
    EXPECT_EQ(table->item(row_of("regime"), 1)->text(), "underdamped");

    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    click(lab()->findChild<QPushButton*>("copy_numbers_button"));
    QLocale::setDefault(before);
    const QStringList rows = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), table->rowCount() + 1);
    EXPECT_EQ(rows[0], "quantity\ttheory\tfit\tstd. error\tunit");
    const QStringList decay_cells = rows[decay + 1].split('\t');
    ASSERT_EQ(decay_cells.size(), 5);
    EXPECT_TRUE(decay_cells[1].startsWith("0,125")) << decay_cells[1].toStdString();
}

} // namespace
} // namespace vibrano::test
