#pragma once
#include "model/run_peaks.h"

#include <QString>

class QWidget;

#include <optional>
#include <vector>

namespace vibrano::accessible {

// What a screen reader says of one control, found by its object name.
struct ControlText {
    const char* object; // the control's object name
    QString name;
    QString description;
};

// The main window's controls that keep their texts, and those of the
// report window and the lab view.
std::vector<ControlText> main_window_texts();
std::vector<ControlText> report_texts();
std::vector<ControlText> lab_view_texts();

// Gives the controls under `root` that `texts` names their accessible names
// and descriptions (an empty text leaves the control's own).
void name_controls(QWidget& root, const std::vector<ControlText>& texts);

// The frames that hold the controls: the grey panel, the pink one below the
// graph, and the box of the buttons.
struct FrameNames {
    QString panel, controls, buttons;
};
FrameNames frame_names();

// The live values as a reader hears them: the quantity, its number as the
// label shows it and the unit in words ("x, 0.3 metres"); `shown` empty: no
// value yet.
enum class Quantity { x, v, accel, t };
QString value_name(Quantity quantity, const QString& shown);

// The strip's text: where the ball is (m from the middle), none before it is
// first drawn.
QString strip_description(std::optional<double> ball_x);

// The graph's text: its time range (its axis from 0 to `span` s; none: no
// axis) and, after a run, the run's peaks and how far it went; no run: the
// graph is empty.
QString graph_description(std::optional<double> span, const std::optional<RunPeaks>& run);

} // namespace vibrano::accessible
