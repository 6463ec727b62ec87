#pragma once
#include "model/friction.h"
#include "model/run_stepper.h"

#include <QString>

#include <array>
#include <string>

namespace vibrano {

class Surface;

// What a run reads from the window and shows on it: the parameter fields and
// the friction list going in; the buttons, the live values, the strip and
// the graph coming out. The main window is the one that implements it.
class RunPanel {
public:
    virtual ~RunPanel() = default;

    // Mass, spring constant, xo and vo, as typed.
    virtual std::array<std::string, 4> parameter_texts() const = 0;
    virtual Friction friction() const = 0;

    // The buttons during a run: STOP takes the focus at once, RESET, QUIT,
    // SAVE and REPORT take no clicks. RUN stays on: a press starts a run
    // inside the running one.
    virtual void show_running_buttons() = 0;
    // Every button on again, and the focus on RESET.
    virtual void show_stopped_buttons() = 0;
    // After RESET: SAVE and REPORT off until the next STOP.
    virtual void show_reset_buttons() = 0;

    // The live values: emptied, or those of one moment of a run.
    virtual void clear_values() = 0;
    virtual void show_values(const Sample& sample) = 0;
    // The captions beside the values, as a run shows them.
    virtual void show_run_captions() = 0;

    virtual Surface& strip() = 0;
    virtual Surface& graph() = 0;

    // Tells the user of something that went wrong.
    virtual void tell_user(const QString& text) = 0;
};

} // namespace vibrano
