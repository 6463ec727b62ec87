#include "screen/main_window.h"
#include "screen/toolkit.h"
#include "screen/window_command.h"
#include "vibrano_version.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const auto answered = vibrano::answer_without_window(argc, argv, stdout, stderr))
        return *answered;
    // The desktop id names the window to the desktop (Wayland's app id, X11's
    // WM_CLASS), which finds the desktop entry and the icon by it.
    QCoreApplication::setApplicationName(vibrano::app_id);
    QGuiApplication::setDesktopFileName(vibrano::app_id);
    QApplication app(argc, argv);
    auto settings = vibrano::window_settings(QCoreApplication::arguments(), stderr);
    if (!settings) return 2;
    vibrano::toolkit::install_font_substitutes();
    vibrano::MainWindow window(std::move(*settings));
    window.show();
    return app.exec();
}
