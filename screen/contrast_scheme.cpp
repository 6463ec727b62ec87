#include "screen/contrast_scheme.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace vibrano {

CaptionColours caption_colours(bool high_contrast) {
    // Red on the pink is 2.71:1; this red is 5.7:1, and this blue 7.8:1.
    if (high_contrast) return {QColor(160, 0, 0), QColor(0, 0, 200)};
    return {QColor(255, 0, 0), QColor(0, 0, 255)};
}

QPalette high_contrast_palette(QPalette palette) {
    const QColor dimmed(96, 96, 96); // 5.4:1 on the button face, still apart from black
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, dimmed);
    palette.setColor(QPalette::PlaceholderText, dimmed);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(0, 60, 150));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return palette;
}

void use_high_contrast(QWidget& window) {
    // The whole program's: REPORT, the lab view and the dialogs too, with
    // their fonts and sizes as they are.
    QApplication::setPalette(high_contrast_palette(QApplication::palette()));
    const CaptionColours colours = caption_colours(true);
    const std::pair<const char*, QColor> captions[] = {{"x_caption", colours.x},
                                                       {"v_caption", colours.v}};
    for (const auto& [name, colour] : captions) {
        auto* caption = window.findChild<QLabel*>(name);
        QPalette p = caption->palette();
        p.setColor(QPalette::WindowText, colour);
        caption->setPalette(p);
    }
}

} // namespace vibrano
