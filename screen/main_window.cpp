#include "screen/main_window.h"

#include "lesson/shown_report.h"
#include "model/oscillator.h"
#include "picture/graph.h"
#include "picture/strip.h"
#include "runs/run_controller.h"
#include "screen/button_shortcuts.h"
#include "screen/contrast_scheme.h"
#include "screen/focus_frame.h"
#include "screen/friction_list.h"
#include "screen/graph_menu.h"
#include "screen/lab_window.h"
#include "screen/language.h"
#include "screen/lesson_files.h"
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

using toolkit::place;

const QColor panel_grey(128, 128, 128);
const QColor control_pink(255, 192, 255);

QFont bookman(double points) {
    QFont font("Bookman Old Style");
    font.setPointSizeF(points);
    font.setWeight(QFont::DemiBold);
    return font;
}

void paint_background(QWidget* w, QColor colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QFrame* panel(QWidget* parent, QColor colour) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    paint_background(frame, colour);
    return frame;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
              int height) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(l, left, top, width, height);
    return l;
}

QLabel* caption_label(QWidget* parent, const char* name, int top, QColor colour) {
    QLabel* l = label(parent, name, {}, 3360, top, 2535, 375);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, int left, int top, int width,
                    int height) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setDefault(false);
    place(b, left, top, width, height);
    return b;
}

// At the window's zoom: taken while it is built, before any zoom, the
// pictures' logical sizes are those of the panel's own size.
QSize pixel_size(const QWidget* on, int width, int height) {
    return {toolkit::twips_to_pixels(width, on), toolkit::twips_to_pixels(height, on)};
}

QString one_decimal(double value) {
    return QString::fromStdString(format_fixed(value, Pattern::OneDecimal));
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
    add_button_shortcuts(*this, run_buttons_);
    if (settings.high_contrast) use_high_contrast(*this);
    connect(run_button_, &QPushButton::clicked, this, [this] { runs_->run(); });
    connect(stop_button_, &QPushButton::clicked, this, [this] { runs_->stop(); });
    connect(reset_button_, &QPushButton::clicked, this, [this] { runs_->reset(); });
    save_place_ = std::make_unique<SavePlace>(this, std::move(settings.ask_save_path),
                                              std::move(settings.ask_open_path));
    lessons_ = new LessonFiles(*this, *save_place_, [this](const QString& t) { tell_user_(t); });
    new GraphMenu(
        graph_, *runs_, *save_place_, [this](const QString& text) { tell_user_(text); },
        [this] { open_lab_view(); }, {lessons_->open_action(), lessons_->save_action()});
    auto* lab = new QAction(this);
    lab->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // In the lab view too: it shows the newer run after another RUN.
    lab->setShortcutContext(Qt::ApplicationShortcut);
    connect(lab, &QAction::triggered, this, [this] { open_lab_view(); });
    addAction(lab);
    add_zoom_keys(
        this, [this] { return zoom_factor_; }, [this](double factor) { set_zoom({factor, false}); });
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
    setFont(bookman(14.25));
    paint_background(this, palette().color(QPalette::Button));
    resize(pixel_size(this, 11880, 8490));

    label(this, "title", "VIBRANO", 240, 0, 5055, 495);
    panel_ = panel(this, panel_grey);
    panel_->setObjectName("panel");
    place(panel_, 240, panel_top_below_title, panel_width_twips, panel_height_twips);

    strip_ = new SurfaceView(pixel_size(this, strip_width_twips, strip_height_twips),
                             picture_colour(palette().color(QPalette::Button)), panel_);
    strip_->setObjectName("strip");
    place(strip_, 120, 120, strip_width_twips, strip_height_twips);
    graph_ =
        new SurfaceView(pixel_size(this, graph_width_twips, graph_height_twips), colours::white,
                        panel_);
    graph_->setObjectName("graph");
    place(graph_, 120, 2400, graph_width_twips, graph_height_twips);
    strip_->setFocusPolicy(Qt::StrongFocus);
    graph_->setFocusPolicy(Qt::StrongFocus);
    new FocusFrame(*strip_);
    new FocusFrame(*graph_);
    strip_->surface().set_fill_colour(Colour{255, 0, 0});

    QFrame* controls = panel(panel_, control_pink);
    place(controls, 120, 5640, 11175, 2055);

    field_captions_ = {label(controls, "mass_caption", {}, 120, 120, 1335, 300),
                       label(controls, "stiffness_caption", {}, 120, 480, 1215, 300),
                       label(controls, "displacement_caption", {}, 120, 840, 1215, 300),
                       label(controls, "velocity_caption", {}, 120, 1200, 1215, 300)};
    field_captions_[MassField]->setFont(bookman(12));
    field_captions_[StiffnessField]->setFont(bookman(12));
    const char* names[4] = {"mass_field", "stiffness_field", "displacement_field",
                            "velocity_field"};
    for (std::size_t i = 0; i < 4; ++i) {
        parameter_fields_[i] = new QLineEdit(QString::fromStdString(preset.texts[i]), controls);
        parameter_fields_[i]->setObjectName(names[i]);
        parameter_fields_[i]->setFont(bookman(12));
        place(parameter_fields_[i], 1680, 120 + 360 * int(i), 975, 315);
    }
    friction_list_ = new FrictionList(controls);
    friction_list_->setObjectName("friction_list");
    friction_list_->setFont(bookman(12));
    place(friction_list_, 120, 1560, 2775, 405);
    if (preset.friction) friction_list_->choose(*preset.friction);

    x_caption_ = caption_label(controls, "x_caption", 120, QColor(255, 0, 0));
    v_caption_ = caption_label(controls, "v_caption", 720, QColor(0, 0, 255));
    accel_caption_ =
        caption_label(controls, "accel_caption", 1320, palette().color(QPalette::ButtonText));
    x_value_ = label(controls, "x_value", "", 6240, 120, 855, 375);
    v_value_ = label(controls, "v_value", "", 6240, 720, 855, 375);
    accel_value_ = label(controls, "accel_value", "", 6240, 1320, 855, 375);
    time_value_ = label(controls, "time_value", "", 8160, 120, 2775, 375);

    QFrame* buttons = panel(controls, control_pink);
    buttons->setFrameShape(QFrame::Box);
    buttons->setFrameShadow(QFrame::Plain);
    buttons->setLineWidth(1);
    place(buttons, 8040, 510, 3015, 1455);
    reset_button_ = button(buttons, "reset_button", 120, 240, 1215, 375);
    run_button_ = button(buttons, "run_button", 1320, 240, 1575, 375);
    stop_button_ = button(buttons, "stop_button", 120, 600, 1215, 375);
    quit_button_ = button(buttons, "quit_button", 1320, 600, 1560, 360);
    save_button_ = button(buttons, "save_button", 120, 960, 1215, 375);
    report_button_ = button(buttons, "report_button", 1320, 960, 1575, 375);
    run_buttons_ = {reset_button_, run_button_,  stop_button_,
                    quit_button_,  save_button_, report_button_};

    QWidget* order[] = {reset_button_,
                        run_button_,
                        stop_button_,
                        parameter_fields_[0],
                        parameter_fields_[1],
                        parameter_fields_[2],
                        parameter_fields_[3],
                        friction_list_,
                        strip_,
                        quit_button_,
                        graph_,
                        save_button_,
                        report_button_};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    connect(quit_button_, &QPushButton::clicked, this, [] { toolkit::end(); });
    connect(save_button_, &QPushButton::clicked, this, [this] { save_clicked(); });
    connect(report_button_, &QPushButton::clicked, this, [this] { report_clicked(); });
    connect(friction_list_, &FrictionList::edited, this, [this] { friction_edited(); });

    built_ = true;
    set_texts();
    set_strip_scale(strip_->surface());
    // The graph's 20 s axis until the first run: the amplitude's first value.
    draw_time_axis(graph_->surface(), state_.ampl);
    reset_button_->setFocus();
}

void MainWindow::set_texts() {
    for (std::size_t i = 0; i < 4; ++i)
        field_captions_[i]->setText(QString::fromStdString(field_label(int(i))));
    // A run's captions lose their " =" (DESIGN.md).
    const QString equals = run_captions_ ? "" : " =";
    x_caption_->setText(tr("x [m]") + equals);
    v_caption_->setText(tr("v [m/s]") + equals);
    accel_caption_->setText(tr("acc [m/s^2]") + equals);
    reset_button_->setText(tr("RESET"));
    run_button_->setText(tr("RUN"));
    stop_button_->setText(tr("STOP"));
    quit_button_->setText(tr("QUIT"));
    save_button_->setText(tr("SAVE"));
    report_button_->setText(tr("REPORT"));
}

void MainWindow::changeEvent(QEvent* event) {
    // The window's own language is set as it is built, before its controls are.
    if (event->type() == QEvent::LanguageChange && built_) {
        set_texts();
        if (reader_texts_) reader_texts_->set_texts();
        name_button_keys(run_buttons_);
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

void MainWindow::zoom_to(double factor) {
    if (factor == zoom_factor_) return;
    zoom_factor_ = factor;
    // The pictures keep their logical images (SAVE writes them) and draw
    // sharp at the new size: the strip of a run at once, the rest from
    // their next drawing on.
    toolkit::zoom_window(this, factor);
    strip_->set_zoom(factor);
    graph_->set_zoom(factor);
    place_panel();
}

void MainWindow::place_panel() {
    const TwipsCorner at = panel_corner(toolkit::pixels_to_twips(width(), this),
                                        toolkit::pixels_to_twips(height(), this), zoom_factor_);
    place(panel_, at.left, at.top, panel_width_twips, panel_height_twips);
}

ReportWindow* MainWindow::report_window() const { return report_; }

LabWindow* MainWindow::lab_window() const { return lab_; }

std::array<std::string, 4> MainWindow::parameter_texts() const {
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < 4; ++i) texts[i] = parameter_fields_[i]->text().toStdString();
    return texts;
}

Friction MainWindow::friction() const { return friction_list_->friction(); }

void MainWindow::show_buttons(const ButtonStates& buttons) {
    // The buttons that come on first, so that the focus can move to one of
    // them; the button that takes it is repainted at once, as the press that
    // moved it may go on for long (a run).
    for (std::size_t i = 0; i < run_button_count; ++i)
        if (buttons.enabled[i]) run_buttons_[i]->setEnabled(true);
    // A press that leaves no run going tells a reader where the run stopped.
    if (buttons.enabled[std::size_t(RunButton::reset)]) reader_texts_->refresh();
    if (buttons.focus) {
        QPushButton* focus = run_buttons_[std::size_t(*buttons.focus)];
        focus->setFocus();
        focus->repaint();
    }
    for (std::size_t i = 0; i < run_button_count; ++i)
        if (!buttons.enabled[i]) run_buttons_[i]->setEnabled(false);
}

void MainWindow::clear_values() {
    for (QLabel* value : {x_value_, v_value_, accel_value_, time_value_}) value->clear();
}

void MainWindow::show_values(const Sample& sample) {
    v_value_->setText(one_decimal(sample.v));
    accel_value_->setText(one_decimal(sample.accel));
    x_value_->setText(one_decimal(sample.x));
    time_value_->setText("t [s]  " + one_decimal(sample.t));
}

void MainWindow::show_run_captions() {
    run_captions_ = true;
    set_texts();
}

Surface& MainWindow::strip() { return strip_->surface(); }
Surface& MainWindow::graph() { return graph_->surface(); }

void MainWindow::tell_user(const std::string& text) { tell_user_(QString::fromStdString(text)); }

void MainWindow::save_clicked() {
    const QString name = "Graph.bmp";
    const WorkingFolder folder = working_folder();
    QString problem = folder.problem;
    if (problem.isEmpty())
        problem = QString::fromLocal8Bit(
            save_graph(graph_->surface(), QFile::encodeName(QDir(folder.path).filePath(name)).toStdString(),
                       screen_resolution()));
    if (!problem.isEmpty())
        tell_user_(tr("The graph could not be saved as %1 in %2:\n%3")
                       .arg(name, folder.path, problem));
}

void MainWindow::report_clicked() {
    // A lesson that hides REPORT offers it nowhere, its shortcut included.
    if (!shown_.report) return;
    // A closed report window is gone, even before Qt has deleted it.
    if (report_ && !report_->isVisible()) {
        report_->deleteLater();
        report_ = nullptr;
    }
    if (!report_) report_ = new ReportWindow(this, shown_);
    report_->show();
    report_->raise();
    report_->activateWindow();
    report_->show_summary(state_);
    // The closed form is the free spring's: a drive's motion is not it.
    if (equation_applies(friction()) && !runs_->drive()) report_->show_equation(state_);
}

void MainWindow::open_lab_view() {
    // The lab view shows a finished run, as the graph's menu does.
    if (runs_->running() || !runs_->record().started()) return;
    // A closed lab view is gone, even before Qt has deleted it.
    if (lab_ && !lab_->isVisible()) {
        lab_->deleteLater();
        lab_ = nullptr;
    }
    if (!lab_) {
        lab_ = new LabWindow(this, *save_place_, [this](const QString& t) { tell_user_(t); });
        if (!shown_.period) lab_->hide_numbers();
    }
    lab_->show_run(runs_->record());
    lab_->show();
    lab_->raise();
    lab_->activateWindow();
}

Lesson MainWindow::lesson() const {
    Lesson lesson;
    lesson.notes = notes_;
    lesson.preset.texts = parameter_texts();
    if (friction_list_->chosen_index() >= 0) lesson.preset.friction = friction();
    lesson.preset.drive = runs_->drive();
    lesson.language = language_;
    lesson.zoom = zoom_;
    lesson.shown = shown_;
    return lesson;
}

bool MainWindow::open_lesson(const Lesson& lesson) {
    if (runs_->running()) return false;
    for (std::size_t i = 0; i < 4; ++i)
        parameter_fields_[i]->setText(QString::fromStdString(lesson.preset.texts[i]));
    if (lesson.preset.friction)
        friction_list_->choose(*lesson.preset.friction);
    else
        friction_list_->forget_choice();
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
    if (report_button_->isHidden() == shown.report) report_button_->setVisible(shown.report);
}

void MainWindow::friction_edited() {
    // RESET is disabled during a run; the focus then stays in the list.
    if (reset_button_->isEnabled()) reset_button_->setFocus();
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
