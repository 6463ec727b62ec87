#include "screen/main_window.h"

#include "lesson/shown_report.h"
#include "model/oscillator.h"
#include "picture/graph.h"
#include "picture/strip.h"
#include "runs/run_controller.h"
#include "screen/button_shortcuts.h"
#include "screen/contrast_scheme.h"
#include "screen/friction_list.h"
#include "screen/graph_menu.h"
#include "screen/lab_window.h"
#include "screen/language.h"
#include "screen/lesson_files.h"
#include "screen/main_panel.h"
#include "screen/reader_texts.h"
#include "screen/report_window.h"
#include "screen/save_place.h"
#include "screen/surface_view.h"
#include "screen/toolkit.h"
#include "screen/system.h"
#include "screen/zoom.h"
#include "screen/zoom_keys.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

namespace vibrano {
namespace {

// A closed window is gone, even before Qt has deleted it: the next press
// makes a new one.
template <class Window> void forget_closed(QPointer<Window>& window) {
    if (window && !window->isVisible()) {
        window->deleteLater();
        window = nullptr;
    }
}

// Shows a window of the main window's above it, with the keyboard.
void bring_forward(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

MainWindow::MainWindow(WindowSettings settings)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      tell_user_(std::move(settings.tell_user)) {
    if (!tell_user_) tell_user_ = [this](const QString& text) { toolkit::tell(this, text); };
    // Without a title, Qt names the window after the application.
    setWindowTitle("VIBRANO");
    use_language(settings.language);
    build(settings.preset);
    settings.runs.drive = settings.preset.drive;
    notes_ = std::move(settings.notes);
    language_ = settings.language;
    show_only(settings.shown);
    runs_ = std::make_unique<RunController>(*this, state_, std::move(settings.runs));
    reader_texts_ = std::make_unique<ReaderTexts>(*this, state_, *runs_);
    add_button_shortcuts(*this, controls_.run_buttons);
    if (settings.high_contrast) use_high_contrast(*this);
    connect(controls_.run_button, &QPushButton::clicked, this, [this] { runs_->run(); });
    connect(controls_.stop_button, &QPushButton::clicked, this, [this] { runs_->stop(); });
    connect(controls_.reset_button, &QPushButton::clicked, this, [this] { runs_->reset(); });
    save_place_ = std::make_unique<SavePlace>(this, std::move(settings.ask_save_path),
                                              std::move(settings.ask_open_path));
    lessons_ = new LessonFiles(*this, *save_place_, [this](const QString& t) { tell_user_(t); });
    new GraphMenu(
        controls_.graph, *runs_, *save_place_, [this](const QString& text) { tell_user_(text); },
        [this] { open_lab_view(); }, {lessons_->open_action(), lessons_->save_action()});
    auto* lab = new QAction(this);
    lab->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // In the lab view too: it shows the newer run after another RUN.
    lab->setShortcutContext(Qt::ApplicationShortcut);
    connect(lab, &QAction::triggered, this, [this] { open_lab_view(); });
    addAction(lab);
    add_zoom_keys(
        this, [this] { return zoom(); }, [this](double factor) { set_zoom({factor, false}); });
    set_zoom(settings.zoom);
    cover_screen();
    // A lesson double-clicked that could not be opened is told over the window.
    if (!settings.lesson_refused.isEmpty())
        QTimer::singleShot(0, this, [this, text = settings.lesson_refused] { tell_user_(text); });
    // A fitted zoom follows the screen's size, also where no window manager
    // resizes a full-screen window (a bare X server).
    connect(screen(), &QScreen::geometryChanged, this, [this] {
        if (zoom_.fit) cover_screen();
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::build(const Preset& preset) {
    controls_ = build_main_panel(*this, preset);

    connect(controls_.quit_button, &QPushButton::clicked, this, [] { toolkit::end(); });
    connect(controls_.save_button, &QPushButton::clicked, this, [this] { save_clicked(); });
    connect(controls_.report_button, &QPushButton::clicked, this, [this] { report_clicked(); });
    connect(controls_.friction_list, &FrictionList::edited, this, [this] { friction_edited(); });

    built_ = true;
    set_texts();
    set_strip_scale(controls_.strip->surface());
    // The graph's 20 s axis until the first run: the amplitude's first value.
    draw_time_axis(controls_.graph->surface(), state_.ampl);
    controls_.reset_button->setFocus();
}

void MainWindow::set_texts() {
    for (std::size_t i = 0; i < 4; ++i)
        controls_.field_captions[i]->setText(QString::fromStdString(field_label(int(i))));
    // A run's captions lose their " =" (DESIGN.md).
    const QString equals = run_captions_ ? "" : " =";
    controls_.x_caption->setText(tr("x [m]") + equals);
    controls_.v_caption->setText(tr("v [m/s]") + equals);
    controls_.accel_caption->setText(tr("acc [m/s^2]") + equals);
    controls_.reset_button->setText(tr("RESET"));
    controls_.run_button->setText(tr("RUN"));
    controls_.stop_button->setText(tr("STOP"));
    controls_.quit_button->setText(tr("QUIT"));
    controls_.save_button->setText(tr("SAVE"));
    controls_.report_button->setText(tr("REPORT"));
}

void MainWindow::changeEvent(QEvent* event) {
    // The window's own language is set as it is built, before its controls are.
    if (event->type() == QEvent::LanguageChange && built_) {
        set_texts();
        if (reader_texts_) reader_texts_->set_texts();
        name_button_keys(controls_.run_buttons);
        if (lessons_) lessons_->set_texts();
    }
    QWidget::changeEvent(event);
}

void MainWindow::cover_screen() {
    // A Wayland window cannot place itself, and a window manager may keep a
    // plain one off its panels: the full-screen state covers the screen on
    // every desktop. The geometry asked for first is only the size to start from.
    setGeometry(screen()->geometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // The panel is placed in whatever size the window system has given, and
    // a fitted zoom follows that size.
    if (zoom_.fit) zoom_to(fit_zoom(event->size().width(), event->size().height(), logicalDpiX()));
    place_panel();
    QWidget::resizeEvent(event);
}

void MainWindow::set_zoom(Zoom zoom) {
    zoom_ = zoom;
    zoom_to(zoom.fit ? fit_zoom(width(), height(), logicalDpiX()) : zoom.factor);
}

double MainWindow::zoom() const { return toolkit::zoom_of(this); }

void MainWindow::zoom_to(double factor) {
    if (factor == zoom()) return;
    // The pictures keep their logical images (SAVE writes them) and draw
    // sharp at the new size: the strip of a run at once, the rest from
    // their next drawing on.
    toolkit::zoom_window(this, factor);
    controls_.strip->set_zoom(factor);
    controls_.graph->set_zoom(factor);
    place_panel();
}

void MainWindow::place_panel() {
    const TwipsCorner at = panel_corner(toolkit::pixels_to_twips(width(), this),
                                        toolkit::pixels_to_twips(height(), this), zoom());
    toolkit::place(controls_.panel, at.left, at.top, panel_width_twips, panel_height_twips);
}

ReportWindow* MainWindow::report_window() const { return report_; }

LabWindow* MainWindow::lab_window() const { return lab_; }

std::array<std::string, 4> MainWindow::parameter_texts() const {
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < 4; ++i)
        texts[i] = controls_.parameter_fields[i]->text().toStdString();
    return texts;
}

Friction MainWindow::friction() const { return controls_.friction_list->friction(); }

void MainWindow::show_buttons(const ButtonStates& buttons) {
    // The buttons that come on first, so that the focus can move to one of
    // them; the button that takes it is repainted at once, as the press that
    // moved it may go on for long (a run).
    for (std::size_t i = 0; i < run_button_count; ++i)
        if (buttons.enabled[i]) controls_.run_buttons[i]->setEnabled(true);
    // A press that leaves no run going tells a reader where the run stopped.
    if (buttons.enabled[std::size_t(RunButton::reset)]) reader_texts_->refresh();
    if (buttons.focus) {
        QPushButton* focus = controls_.run_buttons[std::size_t(*buttons.focus)];
        focus->setFocus();
        focus->repaint();
    }
    for (std::size_t i = 0; i < run_button_count; ++i)
        if (!buttons.enabled[i]) controls_.run_buttons[i]->setEnabled(false);
}

void MainWindow::clear_values() {
    for (QLabel* value :
         {controls_.x_value, controls_.v_value, controls_.accel_value, controls_.time_value})
        value->clear();
}

void MainWindow::show_values(const Sample& sample) {
    controls_.v_value->setText(toolkit::fixed_number(sample.v));
    controls_.accel_value->setText(toolkit::fixed_number(sample.accel));
    controls_.x_value->setText(toolkit::fixed_number(sample.x));
    controls_.time_value->setText("t [s]  " + toolkit::fixed_number(sample.t));
}

void MainWindow::show_run_captions() {
    run_captions_ = true;
    set_texts();
}

Surface& MainWindow::strip() { return controls_.strip->surface(); }
Surface& MainWindow::graph() { return controls_.graph->surface(); }

void MainWindow::tell_user(const std::string& text) { tell_user_(QString::fromStdString(text)); }

void MainWindow::save_clicked() {
    const QString name = "Graph.bmp";
    const WorkingFolder folder = working_folder();
    QString problem = folder.problem;
    if (problem.isEmpty())
        problem = QString::fromLocal8Bit(
            save_graph(controls_.graph->surface(),
                       QFile::encodeName(QDir(folder.path).filePath(name)).toStdString(),
                       screen_resolution()));
    if (!problem.isEmpty())
        tell_user_(tr("The graph could not be saved as %1 in %2:\n%3")
                       .arg(name, folder.path, problem));
}

void MainWindow::report_clicked() {
    // A lesson that hides REPORT offers it nowhere, its shortcut included.
    if (!shown_.report) return;
    forget_closed(report_);
    if (!report_) report_ = new ReportWindow(this, shown_);
    bring_forward(*report_);
    report_->show_summary(state_);
    // The closed form is the free spring's: a drive's motion is not it.
    if (equation_applies(friction()) && !runs_->drive()) report_->show_equation(state_);
}

void MainWindow::open_lab_view() {
    // The lab view shows a finished run, as the graph's menu does.
    if (runs_->running() || !runs_->record().started()) return;
    forget_closed(lab_);
    if (!lab_) {
        lab_ = new LabWindow(this, *save_place_, [this](const QString& t) { tell_user_(t); });
        if (!shown_.period) lab_->hide_numbers();
    }
    lab_->show_run(runs_->record());
    bring_forward(*lab_);
}

Lesson MainWindow::lesson() const {
    Lesson lesson;
    lesson.notes = notes_;
    lesson.preset.texts = parameter_texts();
    if (controls_.friction_list->chosen_index() >= 0) lesson.preset.friction = friction();
    lesson.preset.drive = runs_->drive();
    lesson.language = language_;
    lesson.zoom = zoom_;
    lesson.shown = shown_;
    return lesson;
}

bool MainWindow::open_lesson(const Lesson& lesson) {
    if (runs_->running()) return false;
    for (std::size_t i = 0; i < 4; ++i)
        controls_.parameter_fields[i]->setText(QString::fromStdString(lesson.preset.texts[i]));
    if (lesson.preset.friction)
        controls_.friction_list->choose(*lesson.preset.friction);
    else
        controls_.friction_list->forget_choice();
    runs_->set_drive(lesson.preset.drive);
    notes_ = lesson.notes;
    show_only(lesson.shown);
    set_language_and_zoom(lesson.language, lesson.zoom.value_or(Zoom{}));
    for (QWidget* shown : {static_cast<QWidget*>(report_), static_cast<QWidget*>(lab_)})
        if (shown) shown->close();
    return true;
}

void MainWindow::set_language_and_zoom(const std::string& language, const Zoom& zoom) {
    if (language != language_) use_language(language);
    language_ = language;
    set_zoom(zoom);
}

void MainWindow::show_only(const Shown& shown) {
    shown_ = shown;
    // Shown as the window opens unless hidden: at its defaults nothing is touched.
    if (controls_.report_button->isHidden() == shown.report)
        controls_.report_button->setVisible(shown.report);
}

void MainWindow::friction_edited() {
    // RESET is disabled during a run; the focus then stays in the list.
    if (controls_.reset_button->isEnabled()) controls_.reset_button->setFocus();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // There is no close button: QUIT is the way out. A close from elsewhere
    // (the desktop's own shortcut) is refused while a run is going.
    if (runs_->running()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace vibrano
