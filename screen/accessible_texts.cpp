#include "screen/accessible_texts.h"

#include "model/number_text.h"

#include <cmath>

#include <QCoreApplication>

namespace vibrano::accessible {
namespace {

// The texts are marked for translation where they stand and translated as
// they are used.
constexpr char context[] = "vibrano::AccessibleTexts";
#define READER_TEXT(text) QT_TRANSLATE_NOOP("vibrano::AccessibleTexts", text)

QString translated(const char* text) { return QCoreApplication::translate(context, text); }

struct Marked {
    const char* object;
    const char* name;
    const char* description;
};

std::vector<ControlText> translated(std::initializer_list<Marked> marked) {
    std::vector<ControlText> texts;
    for (const Marked& m : marked)
        texts.push_back({m.object, translated(m.name), translated(m.description)});
    return texts;
}

QString number(double value, Pattern pattern = Pattern::OneDecimal) {
    return QString::fromStdString(format_fixed(value, pattern));
}

QString peak_text(const char* text, const Peak& peak) {
    return translated(text).arg(number(peak.value, Pattern::TwoDecimals),
                                number(peak.t, Pattern::TwoDecimals));
}

} // namespace

std::vector<ControlText> main_window_texts() {
    return translated({
        {"title", "VIBRANO", READER_TEXT("A mass on a spring: its motion, plotted against time")},
        {"mass_caption", READER_TEXT("Mass, in kilograms"), READER_TEXT("Caption of the mass field")},
        {"stiffness_caption", READER_TEXT("Spring constant k, in newtons per metre"),
         READER_TEXT("Caption of the spring constant field")},
        {"displacement_caption", READER_TEXT("Initial displacement xo, in metres"),
         READER_TEXT("Caption of the initial displacement field")},
        {"velocity_caption", READER_TEXT("Initial velocity vo, in metres per second"),
         READER_TEXT("Caption of the initial velocity field")},
        {"mass_field", READER_TEXT("Mass, in kilograms"),
         READER_TEXT("The mass on the spring, in kilograms; read when RUN or RESET is pressed")},
        {"stiffness_field", READER_TEXT("Spring constant k, in newtons per metre"),
         READER_TEXT("The spring's stiffness, in newtons per metre; read when RUN or RESET is "
                     "pressed")},
        {"displacement_field", READER_TEXT("Initial displacement xo, in metres"),
         READER_TEXT("Where the mass starts, in metres from the middle; read when RUN or RESET "
                     "is pressed")},
        {"velocity_field", READER_TEXT("Initial velocity vo, in metres per second"),
         READER_TEXT("How fast the mass starts, in metres per second; read when RUN or RESET "
                     "is pressed")},
        {"friction_list", READER_TEXT("Friction"),
         READER_TEXT("Friction, how much it slows the mass: none, low, moderate or high")},
        {"x_caption", READER_TEXT("Displacement x, in metres"),
         READER_TEXT("Caption of the displacement's value, in the red of its trace")},
        {"v_caption", READER_TEXT("Velocity v, in metres per second"),
         READER_TEXT("Caption of the velocity's value, in the blue of its trace")},
        {"accel_caption", READER_TEXT("Acceleration, in metres per second squared"),
         READER_TEXT("Caption of the acceleration's value, in the black of its trace")},
        {"x_value", "", READER_TEXT("The displacement x where the run stopped, in metres")},
        {"v_value", "", READER_TEXT("The velocity v where the run stopped, in metres per second")},
        {"accel_value", "",
         READER_TEXT("The acceleration where the run stopped, in metres per second squared")},
        {"time_value", "", READER_TEXT("The time t where the run stopped, in seconds")},
        {"strip", READER_TEXT("Strip: the mass on its track"), ""},
        {"graph", READER_TEXT("Graph of x, v and acceleration against time"), ""},
        {"reset_button", "RESET",
         READER_TEXT("Reads the fields and puts the ball at its start, without running")},
        {"run_button", "RUN",
         READER_TEXT("Reads the fields and starts a run; pressed during a run, starts it over")},
        {"stop_button", "STOP", READER_TEXT("Ends the run; the graph and the values stay")},
        {"quit_button", "QUIT", READER_TEXT("Ends the program")},
        {"save_button", "SAVE",
         READER_TEXT("Writes the graph as Graph.bmp in the folder the program was started in")},
        {"report_button", "REPORT",
         READER_TEXT("Opens the report: amplitude, peak speed and acceleration, period, energy")},
    });
}

FrameNames frame_names() {
    return {translated(READER_TEXT("Simulation")), translated(READER_TEXT("Parameters and values")),
            translated(READER_TEXT("Buttons"))};
}

std::vector<ControlText> report_texts() {
    return translated({
        {"summary", "",
         READER_TEXT("The amplitude, the peak speed, the peak acceleration, the period and the "
                     "total energy")},
        {"equation", "", READER_TEXT("The motion in closed form, without friction")},
    });
}

std::vector<ControlText> lab_view_texts() {
    return translated({
        {"lab_pages", READER_TEXT("Lab view pages"),
         READER_TEXT("The plots of the run, and its numbers beside the theory")},
        {"motion_plot", READER_TEXT("Plot of x, v and a against t"),
         READER_TEXT("Displacement, velocity and acceleration, each on its own scale")},
        {"energy_plot", READER_TEXT("Plot of the energies"),
         READER_TEXT("Kinetic, potential and total energy, and what friction has taken, in "
                     "joules")},
        {"phase_plot", READER_TEXT("Phase portrait"), READER_TEXT("Velocity against displacement")},
        {"exact_plot", READER_TEXT("Plot of the exact solution"),
         READER_TEXT("The closed-form x beside the run's, and their difference")},
        {"copy_button", READER_TEXT("Copy table"),
         READER_TEXT("Copies t, x, v, a and the energies of every step as tab-separated text")},
        {"numbers_table", READER_TEXT("Numbers: theory and fit"),
         READER_TEXT("The damping numbers and the fit of the run, beside the theory")},
        {"copy_numbers_button", READER_TEXT("Copy numbers"),
         READER_TEXT("Copies the numbers as tab-separated text")},
    });
}

QString value_name(Quantity quantity, const QString& shown) {
    static const char* const names[] = {READER_TEXT("x, %1 metres"),
                                        READER_TEXT("v, %1 metres per second"),
                                        READER_TEXT("acceleration, %1 metres per second squared"),
                                        READER_TEXT("t, %1 seconds")};
    static const char* const empty[] = {READER_TEXT("x, no value"), READER_TEXT("v, no value"),
                                        READER_TEXT("acceleration, no value"),
                                        READER_TEXT("t, no value")};
    const auto i = std::size_t(quantity);
    return shown.isEmpty() ? translated(empty[i]) : translated(names[i]).arg(shown);
}

QString strip_description(std::optional<double> ball_x) {
    if (!ball_x) return translated(READER_TEXT("No ball yet: RESET or RUN puts it on the track"));
    if (*ball_x == 0) return translated(READER_TEXT("The ball is in the middle of the track"));
    return translated(*ball_x > 0 ? READER_TEXT("The ball is %1 metres right of the middle")
                                  : READER_TEXT("The ball is %1 metres left of the middle"))
        .arg(number(std::abs(*ball_x)));
}

QString graph_description(double span, const std::optional<RunPeaks>& run) {
    if (!run) return translated(READER_TEXT("Empty: RUN plots x in red, v in blue and the "
                                            "acceleration in black against time"));
    return translated(READER_TEXT("x in red, v in blue and the acceleration in black, against "
                                  "time from 0 to %1 seconds; the run went to %2 seconds. %3 %4 "
                                  "%5"))
        .arg(number(span), number(run->last.t),
             peak_text(READER_TEXT("Largest x: %1 metres at %2 seconds."), run->x),
             peak_text(READER_TEXT("Largest v: %1 metres per second at %2 seconds."), run->v),
             peak_text(READER_TEXT("Largest acceleration: %1 metres per second squared at %2 "
                                   "seconds."),
                       run->accel));
}

} // namespace vibrano::accessible
