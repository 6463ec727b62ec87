// Presses RUN during a run many times over (10,000 unless told), each press
// from the first iteration of the newest run, then STOP and QUIT, on whatever
// display it is given (scripts/measure-nested-runs uses the offscreen one).
// Reports the peak memory before and after the presses; QUIT ends it with 0.
#include "screen/main_window.h"
#include "screen/toolkit.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {
// The process's peak resident memory so far, KiB.
long peak_kib() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vibrano::toolkit::install_font_substitutes();
    const long presses = argc > 1 ? std::atol(argv[1]) : 10'000;

    QPushButton *run = nullptr, *stop = nullptr, *quit = nullptr;
    long wanted = 0, pressed = 0; // presses in the current round
    vibrano::WindowSettings settings;
    settings.runs.clock = std::nullopt; // as fast as the machine goes
    settings.runs.after_iteration = [&](long long) {
        if (pressed < wanted) {
            ++pressed;
            run->click();
        } else {
            stop->click();
        }
    };
    vibrano::MainWindow window(std::move(settings));
    window.show();
    run = window.findChild<QPushButton*>("run_button");
    stop = window.findChild<QPushButton*>("stop_button");
    quit = window.findChild<QPushButton*>("quit_button");

    // Each click on RUN returns once every run has ended.
    auto press_round = [&](long n) {
        wanted = n;
        pressed = 0;
        run->click();
        return peak_kib();
    };
    QTimer::singleShot(0, &window, [&] {
        const long warmed = press_round(1); // everything a press touches, touched once
        const long after = press_round(presses);
        std::printf("%ld presses during a run: peak memory %ld KiB after one press, %ld KiB "
                    "after all, %.0f bytes a press\n",
                    pressed, warmed, after, double(after - warmed) * 1024 / double(presses));
        quit->click();
    });
    return app.exec();
}
