/*
 * Builds the main window's whole face in one pass: the window's font, background and starting
 * size, the title, and a grey panel. The panel holds the strip and graph pictures and a pink block
 * with the parameter fields, the friction list, the caption and value labels, and a boxed group of
 * six buttons. Every widget is placed in twips through toolkit::place, relative to its parent
 * frame, and named by its role. The pointers are gathered in a MainPanel and returned; the widgets
 * belong to their Qt parents. Texts that change with the language are left empty here.
 */
#include "screen/main_panel.h"

#include "model/parameters.h"
#include "picture/graph.h"
#include "picture/strip.h"
#include "screen/contrast_scheme.h"
#include "screen/focus_frame.h"
#include "screen/friction_list.h"
#include "screen/surface_view.h"
#include "screen/toolkit.h"
#include "screen/zoom.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

// Setting the palette alone is not enough: without autoFillBackground a plain widget does not
// paint its Window colour.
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

// Text is laid out from the top left, so a label's first line stays at `top` however tall its box
// is.
QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
              int height) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(l, left, top, width, height);
    return l;
}

// Every caption starts at 3360 and is 2535 wide, right-aligned so its text ends at 5895 twips,
// just left of the value labels at 6240.
QLabel* caption_label(QWidget* parent, const char* name, int top, QColor colour) {
    QLabel* l = label(parent, name, {}, 3360, top, 2535, 375);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, int left, int top, int width, int height) {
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

} // namespace

MainPanel build_main_panel(QWidget& window, const Preset& preset) {
    MainPanel c;
    window.setFont(bookman(14.25));
    paint_background(&window, window.palette().color(QPalette::Button));
    // A twip is a 1440th of an inch, so 11880 by 8490 twips is 8.25 by about 5.9 inches, converted
    // to pixels at the window's resolution.
    window.resize(pixel_size(&window, 11880, 8490));

    label(&window, "title", "VIBRANO", 240, 0, 5055, 495);
    c.panel = panel(&window, panel_grey);
    c.panel->setObjectName("panel");
    // The panel's left of 240 lines up with the title's; MainWindow::place_panel moves it again as
    // the window is resized or zoomed.
    place(c.panel, 240, panel_top_below_title, panel_width_twips, panel_height_twips);

    // The pictures' logical images are sized from their twips once, here; the strip is painted on
    // the window's button colour and the graph on white.
    c.strip = new SurfaceView(pixel_size(&window, strip_width_twips, strip_height_twips),
                              picture_colour(window.palette().color(QPalette::Button)), c.panel);
    c.strip->setObjectName("strip");
    place(c.strip, 120, 120, strip_width_twips, strip_height_twips);
    c.graph = new SurfaceView(pixel_size(&window, graph_width_twips, graph_height_twips),
                              colours::white, c.panel);
    c.graph->setObjectName("graph");
    place(c.graph, 120, 2400, graph_width_twips, graph_height_twips);
    // StrongFocus puts both pictures in the tab chain and lets a click focus them.
    c.strip->setFocusPolicy(Qt::StrongFocus);
    c.graph->setFocusPolicy(Qt::StrongFocus);
    new FocusFrame(*c.strip);
    new FocusFrame(*c.graph);
    c.strip->surface().set_fill_colour(Colour{255, 0, 0});

    QFrame* controls = panel(c.panel, control_pink);
    place(controls, 120, 5640, 11175, 2055);

    c.field_captions = {label(controls, "mass_caption", {}, 120, 120, 1335, 300),
                        label(controls, "stiffness_caption", {}, 120, 480, 1215, 300),
                        label(controls, "displacement_caption", {}, 120, 840, 1215, 300),
                        label(controls, "velocity_caption", {}, 120, 1200, 1215, 300)};
    // Only the mass and stiffness captions take the 12-point font; displacement and velocity keep
    // the window's 14.25.
    c.field_captions[MassField]->setFont(bookman(12));
    c.field_captions[StiffnessField]->setFont(bookman(12));
    const char* names[4] = {"mass_field", "stiffness_field", "displacement_field",
                            "velocity_field"};
    for (std::size_t i = 0; i < 4; ++i) {
        c.parameter_fields[i] = new QLineEdit(QString::fromStdString(preset.texts[i]), controls);
        c.parameter_fields[i]->setObjectName(names[i]);
        c.parameter_fields[i]->setFont(bookman(12));
        // Field i sits at top 120 + 360 i, so the velocity field (i = 3) is at 1200, level with
        // its caption.
        place(c.parameter_fields[i], 1680, 120 + 360 * int(i), 975, 315);
    }
    c.friction_list = new FrictionList(controls);
    c.friction_list->setObjectName("friction_list");
    c.friction_list->setFont(bookman(12));
    place(c.friction_list, 120, 1560, 2775, 405);
    // A preset without friction leaves the list unchosen, which MainWindow::lesson then saves as
    // no friction.
    if (preset.friction) c.friction_list->choose(*preset.friction);

    // The x and v captions take their colours from caption_colours(false); the acceleration
    // caption takes the window's button-text colour.
    const CaptionColours colours = caption_colours(false);
    c.x_caption = caption_label(controls, "x_caption", 120, colours.x);
    c.v_caption = caption_label(controls, "v_caption", 720, colours.v);
    c.accel_caption = caption_label(controls, "accel_caption", 1320,
                                    window.palette().color(QPalette::ButtonText));
    c.x_value = label(controls, "x_value", "", 6240, 120, 855, 375);
    c.v_value = label(controls, "v_value", "", 6240, 720, 855, 375);
    c.accel_value = label(controls, "accel_value", "", 6240, 1320, 855, 375);
    // The time label is wider, 2775 twips, because MainWindow::show_values puts a "t [s]" prefix
    // before the number.
    c.time_value = label(controls, "time_value", "", 8160, 120, 2775, 375);

    // A second pink frame, boxed with a plain one-pixel line, groups the buttons at 8040, 510
    // inside the controls.
    QFrame* buttons = panel(controls, control_pink);
    buttons->setFrameShape(QFrame::Box);
    buttons->setFrameShadow(QFrame::Plain);
    buttons->setLineWidth(1);
    place(buttons, 8040, 510, 3015, 1455);
    // The buttons stand in two columns at 120 and 1320 and three rows at 240, 600 and 960; QUIT is
    // a little smaller (1560 by 360) than its neighbours.
    c.reset_button = button(buttons, "reset_button", 120, 240, 1215, 375);
    c.run_button = button(buttons, "run_button", 1320, 240, 1575, 375);
    c.stop_button = button(buttons, "stop_button", 120, 600, 1215, 375);
    c.quit_button = button(buttons, "quit_button", 1320, 600, 1560, 360);
    c.save_button = button(buttons, "save_button", 120, 960, 1215, 375);
    c.report_button = button(buttons, "report_button", 1320, 960, 1575, 375);
    // This array follows RunButton's order, which MainWindow::show_buttons indexes by; a different
    // order here would enable and focus the wrong buttons.
    c.run_buttons = {c.reset_button, c.run_button,  c.stop_button,
                     c.quit_button,  c.save_button, c.report_button};

    // The tab order is not the layout's: the three run buttons come first, then the fields and the
    // list, the strip, QUIT, the graph, SAVE and REPORT.
    QWidget* order[] = {c.reset_button,
                        c.run_button,
                        c.stop_button,
                        c.parameter_fields[0],
                        c.parameter_fields[1],
                        c.parameter_fields[2],
                        c.parameter_fields[3],
                        c.friction_list,
                        c.strip,
                        c.quit_button,
                        c.graph,
                        c.save_button,
                        c.report_button};
    // Each step links one widget to the next, so 13 widgets make 12 links; starting at 1 keeps
    // order[i - 1] inside the array.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    return c;
}

} // namespace vibrano
