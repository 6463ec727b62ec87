/*
 * Supplies the translated texts a screen reader gives the program's controls and live displays.
 * Source strings are marked with QT_TRANSLATE_NOOP under one context so that translation tools
 * collect them, and are translated through translated() only when a function here is called, so
 * each call returns the language in use at that moment. The ControlText lists are applied by
 * name_controls, which matches entries to widgets by object name. value_name, strip_description
 * and graph_description build their text from the values they are given on every call.
 */
#include "screen/accessible_texts.h"

#include "screen/toolkit.h"

#include <cmath>

#include <QCoreApplication>
#include <QWidget>

namespace vibrano::accessible {
namespace {

// The texts are marked for translation where they stand, in this context,
// and translated as they are used.
constexpr char context[] = "vibrano::AccessibleTexts";

// Looks the text up under the fixed context at call time; every QT_TRANSLATE_NOOP below must use
// the same context string, or the lookup finds no translation and the text comes back as written.
QString translated(const char* text) { return QCoreApplication::translate(context, text); }

// An entry as it is marked in the source: untranslated texts, kept as pointers to string literals
// until they are translated.
struct Marked {
    const char* object;
    const char* name;
    const char* description;
};

// Translates each entry's name and description, keeping list order; the object name stays as
// written, since it is matched against the widgets' object names.
std::vector<ControlText> translated(std::initializer_list<Marked> marked) {
    std::vector<ControlText> texts;
    for (const Marked& m : marked)
        texts.push_back({m.object, translated(m.name), translated(m.description)});
    return texts;
}

// Translates the sentence first and then fills its %1 with the peak's value and its %2 with the
// peak's time, both in the two-decimal pattern, so that a translation may put them in either
// order.
QString peak_text(const char* text, const Peak& peak) {
    return translated(text).arg(toolkit::fixed_number(peak.value, Pattern::TwoDecimals),
                                toolkit::fixed_number(peak.t, Pattern::TwoDecimals));
}

} // namespace

// The object names here must match the widgets' objectName; name_controls skips any that has no
// widget under the root it is given. The title's name is not marked, so translation tools do not
// collect it, though it still passes through translated().
std::vector<ControlText> main_window_texts() {
    return translated({
        {"title", "VIBRANO",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "A mass on a spring: its motion, plotted against time")},
        {"mass_caption", QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Mass, in kilograms"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Caption of the mass field")},
        {"stiffness_caption",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Spring constant k, in newtons per metre"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Caption of the spring constant field")},
        {"displacement_caption",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Initial displacement xo, in metres"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "Caption of the initial displacement field")},
        {"velocity_caption",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Initial velocity vo, in metres per second"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Caption of the initial velocity field")},
        {"mass_field", QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Mass, in kilograms"),
         QT_TRANSLATE_NOOP(
             "vibrano::AccessibleTexts",
             "The mass on the spring, in kilograms; read when RUN or RESET is pressed")},
        {"stiffness_field",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Spring constant k, in newtons per metre"),
         QT_TRANSLATE_NOOP(
             "vibrano::AccessibleTexts",
             "The spring's stiffness, in newtons per metre; read when RUN or RESET is "
             "pressed")},
        {"displacement_field",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Initial displacement xo, in metres"),
         QT_TRANSLATE_NOOP(
             "vibrano::AccessibleTexts",
             "Where the mass starts, in metres from the middle; read when RUN or RESET "
             "is pressed")},
        {"velocity_field",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Initial velocity vo, in metres per second"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "How fast the mass starts, in metres per second; read when RUN or RESET "
                           "is pressed")},
        {"friction_list", QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Friction"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "Friction, how much it slows the mass: none, low, moderate or high")},
        {"x_caption", QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Displacement x, in metres"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "Caption of the displacement's value, in the red of its trace")},
        {"v_caption",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Velocity v, in metres per second"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "Caption of the velocity's value, in the blue of its trace")},
        {"accel_caption",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "Acceleration, in metres per second squared"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "Caption of the acceleration's value, in the black of its trace")},
        {"x_value", "",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "The displacement x where the run stopped, in metres")},
        {"v_value", "",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "The velocity v where the run stopped, in metres per second")},
        {"accel_value", "",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "The acceleration where the run stopped, in metres per second squared")},
        {"time_value", "",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "The time t where the run stopped, in seconds")},
        {"strip", QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Strip: the mass on its track"),
         ""},
        {"graph",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "Graph of x, v and acceleration against time"),
         ""},
        {"reset_button", "",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "Reads the fields and puts the ball at its start, without running")},
        {"run_button", "",
         QT_TRANSLATE_NOOP(
             "vibrano::AccessibleTexts",
             "Reads the fields and starts a run; pressed during a run, starts it over")},
        {"stop_button", "",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "Ends the run; the graph and the values stay")},
        {"quit_button", "", QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Ends the program")},
        {"save_button", "",
         QT_TRANSLATE_NOOP(
             "vibrano::AccessibleTexts",
             "Writes the graph as Graph.bmp in the folder the program was started in")},
        {"report_button", "",
         QT_TRANSLATE_NOOP(
             "vibrano::AccessibleTexts",
             "Opens the report: amplitude, peak speed and acceleration, period, energy")},
    });
}

// Listed in the order of FrameNames' fields, which are filled by position: panel, controls,
// buttons.
FrameNames frame_names() {
    return {translated(QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Simulation")),
            translated(QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Parameters and values")),
            translated(QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Buttons"))};
}

// Object names for the report window's controls, applied to that window by name_controls like the
// main window's list.
std::vector<ControlText> report_texts() {
    return translated({
        {"summary", "",
         QT_TRANSLATE_NOOP(
             "vibrano::AccessibleTexts",
             "The amplitude, the peak speed, the peak acceleration, the period and the "
             "total energy")},
        {"equation", "",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "The motion in closed form, without friction")},
    });
}

std::vector<ControlText> lab_view_texts() {
    return translated({
        {"lab_pages", QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Lab view pages"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "The plots of the run, and its numbers beside the theory")},
        {"motion_plot",
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Plot of x, v and a against t"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "Displacement, velocity and acceleration, each on its own scale")},
        {"energy_plot", QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Plot of the energies"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "Kinetic, potential and total energy, and what friction has taken, in "
                           "joules")},
        {"phase_plot", QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Phase portrait"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Velocity against displacement")},
        {"exact_plot", QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Plot of the exact solution"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "The closed-form x beside the run's, and their difference")},
        {"copy_button", QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Copy table"),
         QT_TRANSLATE_NOOP(
             "vibrano::AccessibleTexts",
             "Copies t, x, v, a and the energies of every step as tab-separated text")},
        {"numbers_table", QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Numbers: theory and fit"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                           "The damping numbers and the fit of the run, beside the theory")},
        {"copy_numbers_button", QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Copy numbers"),
         QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "Copies the numbers as tab-separated text")},
    });
}

// Searches all descendants of root, as findChild does by default, and takes the first widget with
// the object name; entries with no such widget are skipped, so one list can name controls that a
// window lacks.
void name_controls(QWidget& root, const std::vector<ControlText>& texts) {
    for (const ControlText& text : texts) {
        auto* widget = root.findChild<QWidget*>(text.object);
        if (!widget) continue;
        // The name and the description are set separately, so an entry can replace only one of
        // them.
        if (!text.name.isEmpty()) widget->setAccessibleName(text.name);
        if (!text.description.isEmpty()) widget->setAccessibleDescription(text.description);
    }
}

// Both tables are indexed by the Quantity's underlying value, so their rows must follow the enum's
// order. For example, Quantity::v with shown "1.20" gives "v, 1.20 metres per second", and with
// shown empty it gives "v, no value".
QString value_name(Quantity quantity, const QString& shown) {
    // Built once, on the first call; only the source texts are stored, and every call translates
    // them again.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "x, %1 metres"),
        QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "v, %1 metres per second"),
        QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "acceleration, %1 metres per second squared"),
        QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "t, %1 seconds")};
    static const char* const empty[] = {
        QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "x, no value"),
        QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "v, no value"),
        QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "acceleration, no value"),
        QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", "t, no value")};
    const auto i = std::size_t(quantity);
    // The choice rests on shown alone: an empty label reads as having no value, whatever the
    // quantity.
    return shown.isEmpty() ? translated(empty[i]) : translated(names[i]).arg(shown);
}

// Three cases: no position yet, exactly in the middle, or a side chosen by the sign of the
// position.
QString strip_description(std::optional<double> ball_x) {
    if (!ball_x)
        return translated(QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                                            "No ball yet: RESET or RUN puts it on the track"));
    // An exact comparison: negative zero also counts as the middle, while any nonzero value,
    // however small, names a side.
    if (*ball_x == 0)
        return translated(QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                                            "The ball is in the middle of the track"));
    // The sign picks the left or right sentence and the number is the magnitude, so -0.25 takes
    // the left-of-the-middle text with 0.25 formatted into it.
    return translated(*ball_x > 0 ? QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                                                      "The ball is %1 metres right of the middle")
                                  : QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                                                      "The ball is %1 metres left of the middle"))
        .arg(toolkit::fixed_number(std::abs(*ball_x)));
}

// Chooses by which of span and run are present: a span without a run describes the empty axis; no
// run and no span, or a run without a span, give the plain empty text; both give the full
// description.
QString graph_description(std::optional<double> span, const std::optional<RunPeaks>& run) {
    // For example, a span of 10 with no run gives the axis sentence running from 0 to 10 seconds,
    // in fixed_number's default pattern.
    if (!run && span)
        return translated(QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                                            "Empty but for its time axis, from 0 to %1 seconds: "
                                            "RUN plots x in red, v in blue and the acceleration "
                                            "in black against time"))
            .arg(toolkit::fixed_number(*span));
    if (!run || !span)
        return translated(QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                                            "Empty: RUN plots x in red, v in blue and the "
                                            "acceleration in black against time"));
    // All five arguments are filled in one pass, so the numbers already placed inside each peak
    // sentence are not read again as markers; %2 is the time of the run's last sample.
    return translated(
               QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                                 "x in red, v in blue and the acceleration in black, against "
                                 "time from 0 to %1 seconds; the run went to %2 seconds. %3 %4 "
                                 "%5"))
        .arg(toolkit::fixed_number(*span), toolkit::fixed_number(run->last.t),
             peak_text(QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                                         "Largest x: %1 metres at %2 seconds."),
                       run->x),
             peak_text(QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                                         "Largest v: %1 metres per second at %2 seconds."),
                       run->v),
             peak_text(QT_TRANSLATE_NOOP("vibrano::AccessibleTexts",
                                         "Largest acceleration: %1 metres per second squared at %2 "
                                         "seconds."),
                       run->accel));
}

} // namespace vibrano::accessible
