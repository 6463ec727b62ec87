#pragma once
#include <QString>

#include <functional>
#include <optional>

namespace vibrano {

class Form1;

// RUN, STOP and RESET. A run loops inside RUN's click handler and yields to
// the window once per iteration, so STOP (and another RUN, which starts a run
// nested inside this one) are handled between two steps.
class RunController {
public:
    explicit RunController(Form1& form);

    void run_clicked();
    void stop_clicked();
    void reset_clicked();

    bool running() const { return depth_ > 0; }

    // Whether runs keep pace with the wall clock; off, a run steps as fast as
    // it can (tests that count iterations turn it off).
    bool real_time = true;

    // Called once after every iteration; tests use it to stop after a count.
    std::function<void(long long iterations)> after_iteration;

private:
    // Loads the parameters, clears the values, shows the start position and
    // empties the graph. Refused parameters change nothing and are reported.
    std::optional<QString> setup();
    void loop(class Run& run);

    Form1& f;
    int depth_ = 0;
};

} // namespace vibrano
