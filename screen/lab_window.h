#pragma once
#include "model/run_record.h"
#include "plot/lab_numbers.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

#include <array>
#include <functional>
#include <vector>

namespace vibrano {

class PlotView;
class SavePlace;

// The lab view of a finished run: x, v and a against t; the energies; the
// phase portrait; the exact solution beside the numerical one; and the
// numbers: the damping numbers of the theory and the damped sinusoid fitted
// to the run beside them. Each plot saves as PNG or SVG from its own menu (a
// right click); "Copy table" puts the run's moments on the clipboard for a
// spreadsheet, "Copy numbers" the numbers. A window of its own,
// owned by the main window as the report window is, and not modal.
// Its plots are named "motion_plot", "energy_plot", "phase_plot" and
// "exact_plot", each with the actions "save_png" and "save_svg"; the buttons
// are "copy_button" and "copy_numbers_button", the numbers "numbers_table".
class LabWindow : public QWidget {
    Q_OBJECT
public:
    LabWindow(QWidget* owner, SavePlace& save_place, std::function<void(const QString&)> tell_user);

    // Shows this run; the record is copied (it is about a hundred bytes).
    void show_run(const RunRecord& record);
    // Takes the numbers' page away, for good: nearly every number on it (the
    // periods, ω, ζ beside b/m) tells the period, which students then measure.
    void hide_numbers();

    // The run's table: a header, then one row a moment (t, x, v, a, the
    // kinetic, potential and total energies), the values parted by tabs and
    // written with the decimal mark of the user's locale.
    QString table_text() const;
    // The numbers as the window shows them: a header (quantity, theory, fit,
    // standard error, unit), then a line each, parted by tabs, the values
    // with the decimal mark of the user's locale.
    QString numbers_text() const;

    // The size in pixels of a saved plot.
    static constexpr int saved_width = 1000, saved_height = 700;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Sets every text in the language in use: as the window is built, and
    // again when the language changes.
    void set_texts();
    void save(const PlotView* view, bool as_svg);
    void copy_table() const;

    SavePlace& save_place_;
    std::function<void(const QString&)> tell_user_;
    RunRecord record_;
    std::array<PlotView*, 4> plots_;
    std::vector<LabNumber> numbers_; // the run's, as the table shows them
    QTableWidget* numbers_table_;
    QTabWidget* pages_;
    QLabel* hint_;
    QPushButton *copy_, *copy_numbers_;
    QWidget* numbers_page_;
    bool numbers_shown_ = true;
};

} // namespace vibrano
