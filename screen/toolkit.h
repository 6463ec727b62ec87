#pragma once
#include "model/number_text.h"

#include <QString>
#include <Qt>

#include <string>

class QWidget;

namespace vibrano::toolkit {

// The flags of a window of its own that stays above the window it belongs
// to: a dialog is the kind X11 window managers keep above its owner
// (Wayland's keep any owned one there); the hints give it the buttons of an
// ordinary window.
inline constexpr Qt::WindowFlags owned_window =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
    Qt::WindowCloseButtonHint;

// Layout is given in twips (1/1440 inch): 15 twips a pixel at 96 dpi, times
// the zoom of the window `on` belongs to.
int twips_to_pixels(int twips, const QWidget* on);
int pixels_to_twips(int pixels, const QWidget* on);

// The zoom of the window `w` belongs to: 1 until zoom_window gives it another.
double zoom_of(const QWidget* w);

// Places `w` at (left, top) with the given size, all in twips, inside its
// parent, at its window's zoom; the twips are kept for zoom_window.
void place(QWidget* w, int left, int top, int width, int height);

// Zooms the window `window` by `factor` of its own size: every widget of it
// placed by place() is placed again from its twips, and every font set on
// the window or one of its widgets takes the factor times the points it was
// given. The window's other windows (dialogs, menus) stay as they are.
void zoom_window(QWidget* window, double factor);

// Processes every pending window event (clicks, keys, repaints) and returns.
void yield();

// Ends the program at once, closing every window without asking.
void end();

// Tells the user `text` in a message box over `parent`, titled "VIBRANO", and
// waits for OK. The text is shown as typed: what the user typed and a message
// quotes is never read as markup.
void tell(QWidget* parent, const QString& text);

// `value` as the window writes numbers: one of the model's fixed patterns,
// a decimal point in every language.
QString fixed_number(double value, Pattern pattern = Pattern::OneDecimal);

// A caption's carriage returns (character 13) start new lines.
QString caption(const std::string& text);

// Makes "Bookman Old Style" and "Arial" resolve to metric-compatible faces
// where the system has neither, so the layout holds.
void install_font_substitutes();

} // namespace vibrano::toolkit
