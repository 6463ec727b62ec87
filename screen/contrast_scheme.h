#pragma once
#include <QColor>
#include <QPalette>

class QWidget;

namespace vibrano {

// The colours of the window's texts that it sets itself, at normal or at
// high contrast. High contrast changes colours only, never the layout; the
// captions keep the colours of their traces (x red, v blue), darker.
struct CaptionColours {
    QColor x; // on the control panel's pink
    QColor v;
};
CaptionColours caption_colours(bool high_contrast);

// The toolkit's palette made to meet 4.5:1 for every text and 3:1 for every
// focus indicator: greyed texts of disabled controls darker, the selection
// and the focus outline (the highlight) a deep blue under white text.
QPalette high_contrast_palette(QPalette palette);

// Gives the program the high-contrast palette, and the captions of
// `window` (the main window) their high-contrast colours.
void use_high_contrast(QWidget& window);

} // namespace vibrano
