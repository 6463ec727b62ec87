#pragma once
#include "options/preset.h"
#include "runs/run_buttons.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vibrano {

class FrictionList;
class SurfaceView;

// The main window's controls, each named by its role ("run_button",
// "x_value"); the window they are built on owns them.
struct MainPanel {
    QFrame* panel; // the grey panel that holds everything below the title
    SurfaceView* strip;
    SurfaceView* graph;
    std::array<QLineEdit*, 4> parameter_fields; // mass, k, xo, vo
    FrictionList* friction_list;
    std::array<QLabel*, 4> field_captions; // mass, k, xo, vo
    QLabel *x_caption, *v_caption, *accel_caption;
    QLabel *x_value, *v_value, *accel_value, *time_value;
    QPushButton *reset_button, *run_button, *stop_button;
    QPushButton *quit_button, *save_button, *report_button;
    // The run's buttons in the order of RunButton.
    std::array<QPushButton*, run_button_count> run_buttons;
};

// Gives `window` its font, background and first size, and builds on it the
// title and the panel with every control placed in twips, in their tab order.
// The fields take the preset's texts and the list its friction; the texts
// that change with the language are left to the window.
MainPanel build_main_panel(QWidget& window, const Preset& preset);

} // namespace vibrano
