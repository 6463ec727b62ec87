#include "screen/main_window.h"
#include "screen/toolkit.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vibrano::toolkit::install_font_substitutes();
    vibrano::MainWindow window;
    window.show();
    return app.exec();
}
