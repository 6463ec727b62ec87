#pragma once
#include "model/friction.h"
#include "model/run_stepper.h"
#include "runs/run_buttons.h"

#include <array>
#include <string>

namespace vibrano {

class Surface;

// What a run reads from its panel and shows on it: the parameter fields and
// the friction going in; the buttons, the live values, the strip and the
// graph coming out. The main window is the one that implements it.
class RunPanel {
public:
    virtual ~RunPanel() = default;

    // Mass, spring constant, xo and vo, as typed.
    virtual std::array<std::string, 4> parameter_texts() const = 0;
    virtual Friction friction() const = 0;

    // Which buttons take clicks from now on, and where the focus goes.
    virtual void show_buttons(const ButtonStates& buttons) = 0;

    // The live values: emptied, or those of one moment of a run.
    virtual void clear_values() = 0;
    virtual void show_values(const Sample& sample) = 0;
    // The captions beside the values, as a run shows them.
    virtual void show_run_captions() = 0;

    virtual Surface& strip() = 0;
    virtual Surface& graph() = 0;

    // Tells the user of something that went wrong or that they should know.
    virtual void tell_user(const std::string& text) = 0;
};

} // namespace vibrano
