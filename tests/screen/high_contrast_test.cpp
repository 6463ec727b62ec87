// The colours of the window's texts against their backgrounds, measured as
// the accessibility guidelines do: at high contrast every pair meets them;
// at normal contrast the window keeps its own colours.
#include "window_test.h"

#include "picture/contrast.h"

#include <iostream>
#include <string>
#include <vector>

namespace vibrano::test {
namespace {

// The colours of each text and its background, and of the focus outline.
struct ColourPair {
    std::string what;
    QColor text, background;
    double needed; // 4.5 for text, 3 for a focus indicator
};

std::vector<ColourPair> colour_pairs(MainWindow& form) {
    auto text_of = [&](const char* name) {
        auto* w = form.findChild<QWidget*>(name);
        return w->palette().color(w->foregroundRole());
    };
    auto background_of = [&](const char* name) {
        // The labels of the control panel show the panel's pink behind them.
        auto* w = form.findChild<QWidget*>(name)->parentWidget();
        return w->palette().color(QPalette::Window);
    };
    const QPalette buttons = form.findChild<QPushButton*>("run_button")->palette();
    const QPalette fields = form.findChild<QLineEdit*>("mass_field")->palette();
    std::vector<ColourPair> pairs = {
        {"title", text_of("title"), form.palette().color(QPalette::Window), 4.5},
        {"mass caption", text_of("mass_caption"), background_of("mass_caption"), 4.5},
        {"x caption", text_of("x_caption"), background_of("x_caption"), 4.5},
        {"v caption", text_of("v_caption"), background_of("v_caption"), 4.5},
        {"acc caption", text_of("accel_caption"), background_of("accel_caption"), 4.5},
        {"x value", text_of("x_value"), background_of("x_value"), 4.5},
        {"button", buttons.color(QPalette::ButtonText), buttons.color(QPalette::Button), 4.5},
        {"disabled button", buttons.color(QPalette::Disabled, QPalette::ButtonText),
         buttons.color(QPalette::Disabled, QPalette::Button), 4.5},
        {"field", fields.color(QPalette::Text), fields.color(QPalette::Base), 4.5},
        {"selected text", fields.color(QPalette::HighlightedText),
         fields.color(QPalette::Highlight), 4.5},
        // The style's focus outline: the highlight, darkened.
        {"focus outline", buttons.color(QPalette::Highlight).darker(125),
         buttons.color(QPalette::Button), 3},
    };
    return pairs;
}

double ratio(const ColourPair& pair) {
    return contrast_ratio(picture_colour(pair.text), picture_colour(pair.background));
}

using NormalContrastWindow = WindowTest;

class HighContrastWindow : public WindowTest {
protected:
    void adjust(WindowSettings& settings) override {
        saved_ = QApplication::palette();
        settings.high_contrast = true;
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setPalette(saved_);
    }
    QPalette saved_;
};

TEST_F(HighContrastWindow, MeetsTheGuidelinesForEveryPair) {
    for (const ColourPair& pair : colour_pairs(*form))
        EXPECT_GE(ratio(pair), pair.needed) << pair.what;
    // The REPORT window takes the program's palette: its text on its face.
    click(report_button);
    const QPalette report = form->report_window()->findChild<QLabel*>("summary")->palette();
    EXPECT_GE(contrast_ratio(picture_colour(report.color(QPalette::WindowText)),
                             picture_colour(report.color(QPalette::Window))),
              4.5);
    // The traces keep their colours' meaning: x still red, v still blue.
    EXPECT_EQ(x_caption->palette().color(QPalette::WindowText), QColor(160, 0, 0));
    EXPECT_EQ(v_caption->palette().color(QPalette::WindowText), QColor(0, 0, 200));
}

TEST_F(HighContrastWindow, ChangesNoPlaceNorFont) {
    MainWindow normal;
    normal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&normal));
    ASSERT_EQ(normal.size(), form->size());
    // Each widget in the order the two windows made them.
    const QList<QWidget*> high = form->findChildren<QWidget*>(),
                          same = normal.findChildren<QWidget*>();
    ASSERT_EQ(high.size(), same.size());
    for (qsizetype i = 0; i < high.size(); ++i) {
        SCOPED_TRACE(high[i]->objectName().toStdString());
        ASSERT_EQ(high[i]->objectName(), same[i]->objectName());
        EXPECT_EQ(high[i]->geometry(), same[i]->geometry());
        EXPECT_EQ(high[i]->font(), same[i]->font());
    }
}

TEST_F(NormalContrastWindow, KeepsItsOwnColours) {
    // The red caption on the pink falls short of 4.5:1; every pair is
    // printed, as DESIGN.md's table has them.
    for (const ColourPair& pair : colour_pairs(*form)) {
        std::cout << "  " << pair.what << ": " << ratio(pair) << ":1\n";
        if (pair.what == "x caption") {
            EXPECT_NEAR(ratio(pair), 2.71, 0.005);
        }
    }
    EXPECT_EQ(x_caption->palette().color(QPalette::WindowText), red);
    EXPECT_EQ(v_caption->palette().color(QPalette::WindowText), blue);
}

} // namespace
} // namespace vibrano::test
