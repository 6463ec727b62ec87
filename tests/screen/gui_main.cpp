// The window's tests need a QApplication; listing them (at build time) does not.
#include "screen/toolkit.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    // Run by hand, the tests draw offscreen too, so that they see what ctest sees.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window's texts are English, whatever language the desktop of the one
    // who runs the tests speaks; the tests of the other languages choose theirs.
    qputenv("LANGUAGE", "en");
    QApplication app(argc, argv);
    vibrano::toolkit::install_font_substitutes();
    return RUN_ALL_TESTS();
}
