#include "screen/main_window.h"

#include "model/oscillator.h"
#include "screen/friction_selector.h"
#include "screen/graph.h"
#include "screen/report_window.h"
#include "screen/run_controller.h"
#include "screen/strip.h"
#include "screen/surface_view.h"
#include "screen/toolkit.h"

#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QScreen>

namespace vibrano {
namespace {

using toolkit::place;

const QColor panel_grey(128, 128, 128);
constexpr int strip_width = 11160, strip_height = 2160; // twips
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

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(l, left, top, width, height);
    return l;
}

QLabel* caption_label(QWidget* parent, const QString& text, int top, QColor colour) {
    QLabel* l = label(parent, text, 3360, top, 2535, 375);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

QPushButton* button(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    b->setDefault(false);
    place(b, left, top, width, height);
    return b;
}

QSize pixel_size(const QWidget* on, int width, int height) {
    return {toolkit::twips_to_pixels(width, on), toolkit::twips_to_pixels(height, on)};
}

} // namespace

Form1::Form1() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    tell_user = [this](const QString& text) { QMessageBox::warning(this, "VIBRANO", text); };
    build();
    runs_ = std::make_unique<RunController>(*this);
    load();
}

Form1::~Form1() {
    delete report_.data();
}

void Form1::build() {
    setFont(bookman(14.25));
    paint_background(this, palette().color(QPalette::Button));
    resize(pixel_size(this, 11880, 8490));

    Label3 = label(this, "VIBRANO", 240, 0, 5055, 495);
    Frame1 = panel(this, panel_grey);
    place(Frame1, 240, 600, 11415, 7815);

    Picture1 = new SurfaceView(pixel_size(this, strip_width, strip_height),
                               palette().color(QPalette::Button), Frame1);
    place(Picture1, 120, 120, strip_width, strip_height);
    Picture2 = new SurfaceView(pixel_size(this, 11175, 3015), Qt::white, Frame1);
    place(Picture2, 120, 2400, 11175, 3015);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture2->setFocusPolicy(Qt::StrongFocus);
    Picture1->surface().set_fill_colour(QColor(255, 0, 0));

    Frame2 = panel(Frame1, control_pink);
    place(Frame2, 120, 5640, 11175, 2055);

    Label1 = label(Frame2, "Mass [kg]", 120, 120, 1335, 300);
    Label2 = label(Frame2, "k [N/m]", 120, 480, 1215, 300);
    Label10 = label(Frame2, "xo [m]", 120, 840, 1215, 300);
    Label12 = label(Frame2, "vo [m/s]", 120, 1200, 1215, 300);
    Label1->setFont(bookman(12));
    Label2->setFont(bookman(12));
    const char* starts[4] = {"5", "3", "1", "0"};
    for (int i = 0; i < 4; ++i) {
        Text1[i] = new QLineEdit(starts[i], Frame2);
        Text1[i]->setFont(bookman(12));
        place(Text1[i], 1680, 120 + 360 * i, 975, 315);
    }
    Combo1 = new FrictionSelector(Frame2);
    Combo1->setFont(bookman(12));
    place(Combo1, 120, 1560, 2775, 405);

    Label4 = caption_label(Frame2, "x [m] =", 120, QColor(255, 0, 0));
    Label6 = caption_label(Frame2, "v [m/s] =", 720, QColor(0, 0, 255));
    Label8 = caption_label(Frame2, "acc [m/s^2] =", 1320, palette().color(QPalette::ButtonText));
    Label5 = label(Frame2, "", 6240, 120, 855, 375);
    Label7 = label(Frame2, "", 6240, 720, 855, 375);
    Label9 = label(Frame2, "", 6240, 1320, 855, 375);
    Label11 = label(Frame2, "", 8160, 120, 2775, 375);

    Frame3 = panel(Frame2, control_pink);
    Frame3->setFrameShape(QFrame::Box);
    Frame3->setFrameShadow(QFrame::Plain);
    Frame3->setLineWidth(1);
    place(Frame3, 8040, 510, 3015, 1455);
    cdReset = button(Frame3, "RESET", 120, 240, 1215, 375);
    cdRun = button(Frame3, "RUN", 1320, 240, 1575, 375);
    cdStop = button(Frame3, "STOP", 120, 600, 1215, 375);
    cdQuit = button(Frame3, "QUIT", 1320, 600, 1560, 360);
    cdSave = button(Frame3, "SAVE", 120, 960, 1215, 375);
    cdReport = button(Frame3, "REPORT", 1320, 960, 1575, 375);

    QWidget* order[] = {cdReset, cdRun, cdStop, Text1[0], Text1[1], Text1[2], Text1[3],
                        Combo1, Picture1, cdQuit, Picture2, cdSave, cdReport};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    connect(cdQuit, &QPushButton::clicked, this, [] { toolkit::end(); });
    connect(cdSave, &QPushButton::clicked, this, [this] { save_clicked(); });
    connect(cdReport, &QPushButton::clicked, this, [this] { report_clicked(); });
    connect(Combo1, &FrictionSelector::edited, this, [this] { selector_edited(); });
}

void Form1::load() {
    // The window covers the screen; the panel is centred across, with half as
    // much room above it as below.
    const QRect screen_area = screen()->geometry();
    setGeometry(screen_area);
    const int width = toolkit::pixels_to_twips(screen_area.width(), this);
    const int height = toolkit::pixels_to_twips(screen_area.height(), this);
    place(Frame1, (width - 11415) / 2, (height - 7815) / 3, 11415, 7815);

    // Fifteen twips make one strip unit both ways: 372 for the laid-out strip.
    state.half = std::int16_t((strip_width / 2) / 15);
    set_strip_scale(Picture1->surface(), state.half);

    state.ampl = 20; // the graph's span until the first run
    draw_time_axis(Picture2->surface(), state.ampl);
    state.yo = 0;
    cdReset->setFocus();
}

ReportWindow* Form1::report_window() const { return report_; }

std::array<std::string, 4> Form1::parameter_texts() const {
    std::array<std::string, 4> texts;
    for (int i = 0; i < 4; ++i) texts[i] = Text1[i]->text().toStdString();
    return texts;
}

void Form1::save_clicked() {
    const QString name = "Graph.bmp";
    const QString problem = save_graph(Picture2->surface(), name);
    if (!problem.isEmpty())
        tell_user(QString("The graph could not be saved as %1 in %2:\n%3")
                      .arg(name, QDir::currentPath(), problem));
}

void Form1::report_clicked() {
    const ReportTexts texts = report_texts(state);
    // A closed report window is gone, even before Qt has deleted it.
    if (report_ && !report_->isVisible()) {
        report_->deleteLater();
        report_ = nullptr;
    }
    if (!report_) report_ = new ReportWindow;
    report_->show();
    report_->raise();
    report_->activateWindow();
    report_->Label1->setText(toolkit::caption(texts.summary));
    if (Combo1->ListIndex() < 1) report_->Label2->setText(toolkit::caption(texts.equation));
}

void Form1::selector_edited() {
    // RESET is disabled during a run; the focus then stays in the list.
    if (cdReset->isEnabled()) cdReset->setFocus();
}

void Form1::closeEvent(QCloseEvent* event) {
    // There is no close button: QUIT is the way out. A close from elsewhere
    // (the desktop's own shortcut) is refused while a run is going.
    if (runs_->running()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace vibrano
