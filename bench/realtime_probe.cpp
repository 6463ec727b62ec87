// Runs the window's RUN with the start values for a while on whatever display
// it is given (scripts/measure-realtime starts one), then reports how closely
// simulated time kept to the wall clock and how much CPU the run took. A
// second argument zooms the window as --zoom does (a factor or "fit").
#include "model/run_stepper.h"
#include "options/window_choices.h"
#include "screen/main_window.h"
#include "screen/toolkit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
double cpu_seconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vibrano::toolkit::install_font_substitutes();
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;

    long long iterations = 0;
    vibrano::WindowSettings settings;
    settings.runs.after_iteration = [&](long long n) { iterations = n; };
    if (argc > 2) {
        if (const std::string problem = vibrano::read_zoom(argv[2], settings.zoom); !problem.empty()) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            return 2;
        }
    }
    vibrano::MainWindow window(std::move(settings));
    window.show();
    auto* run = window.findChild<QPushButton*>("run_button");
    auto* stop = window.findChild<QPushButton*>("stop_button");

    QElapsedTimer wall;
    double cpu_start = 0;
    QTimer::singleShot(500, &window, [&] {
        QTimer::singleShot(seconds * 1000, stop, &QPushButton::click);
        wall.start();
        cpu_start = cpu_seconds();
        run->click(); // returns when the run ends
        const double elapsed = double(wall.nsecsElapsed()) * 1e-9;
        const double cpu = cpu_seconds() - cpu_start;
        const double simulated = double(iterations) * vibrano::RunStepper::dt;
        std::printf(
            "wall %.3f s, simulated %.3f s, drift %.3f %%, CPU %.3f s = %.1f %% of one core\n",
            elapsed, simulated, 100 * (simulated - elapsed) / elapsed, cpu, 100 * cpu / elapsed);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
