#pragma once
#include "model/state.h"
#include "runs/run_panel.h"
#include "screen/main_panel.h"
#include "screen/window_settings.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

namespace vibrano {

class LabWindow;
class ReaderTexts;
class LessonFiles;
class ReportWindow;
class RunController;
class SavePlace;

// The main window, titled "VIBRANO" and covering its screen: the strip, the
// graph, the parameter fields, the friction list, the live values and the six
// buttons. It owns the oscillator's state for the whole life of the program,
// handles SAVE, REPORT, QUIT, the friction list's edits and the lab view
// (Ctrl+L), and shows what the run controller asks it to.
// Every control has an object name by its role ("run_button", "x_value").
class MainWindow : public QWidget, public RunPanel {
    Q_OBJECT
public:
    explicit MainWindow(WindowSettings settings = {});
    ~MainWindow() override;

    const OscillatorState& state() const { return state_; }
    const RunController& runs() const { return *runs_; }
    // The report window while it is open.
    ReportWindow* report_window() const;
    // The lab view while it is open.
    LabWindow* lab_window() const;
    // Opens the lab view of the latest run (Ctrl+L, or the graph's menu);
    // not during a run, nor before the first.
    void open_lab_view();
    // How large the title and the panel are drawn now: a factor of their own
    // size. The zoom keys and --zoom change it; "fit" follows the window's size.
    double zoom() const;
    void set_zoom(Zoom zoom);

    // The setup as a lesson keeps it: the fields' texts, the friction chosen,
    // the drive, the language and zoom, what students see, the teacher's notes.
    Lesson lesson() const;
    // Sets the window up as `lesson` says, and as the window opens where it
    // says nothing; closes REPORT and the lab view, which showed the earlier
    // setup. Not during a run (false).
    bool open_lesson(const Lesson& lesson);
    // Speaks `language` (empty: the desktop's) and zooms as `zoom` says, as a
    // lesson opened asks; both are kept for the lesson saved next.
    void set_language_and_zoom(const std::string& language, const Zoom& zoom);

    std::array<std::string, 4> parameter_texts() const override;
    Friction friction() const override;
    void show_buttons(const ButtonStates& buttons) override;
    void clear_values() override;
    void show_values(const Sample& sample) override;
    void show_run_captions() override;
    Surface& strip() override;
    Surface& graph() override;
    void tell_user(const std::string& text) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build(const Preset& preset);
    // Sets every text of the window in the language in use: as it is built,
    // and again when the language changes.
    void set_texts();
    void cover_screen();
    void zoom_to(double factor);
    void place_panel();
    void save_clicked();
    void report_clicked();
    void friction_edited();
    void show_only(const Shown& shown);

    OscillatorState state_;
    std::function<void(const QString&)> tell_user_;

    MainPanel controls_; // every control, by its role

    std::unique_ptr<SavePlace> save_place_;
    LessonFiles* lessons_ = nullptr;
    std::unique_ptr<RunController> runs_;
    std::unique_ptr<ReaderTexts> reader_texts_; // what a screen reader is told
    bool run_captions_ = false;                 // the captions have lost their " =" to a run
    bool built_ = false;                        // the controls are there to take texts
    Shown shown_;                               // what students see
    LessonNotes notes_;                         // the teacher's, written again with the lesson
    std::string language_;                      // as given; empty: the desktop's
    QPointer<ReportWindow> report_;
    QPointer<LabWindow> lab_;
    Zoom zoom_; // as given or keyed; the factor drawn at is the toolkit's zoom_of
};

} // namespace vibrano
