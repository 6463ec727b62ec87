#pragma once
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

// Layout is given in twips (1/1440 inch): 15 twips a pixel at 96 dpi.
int twips_to_pixels(int twips, const QWidget* on);
int pixels_to_twips(int pixels, const QWidget* on);

// Places `w` at (left, top) with the given size, all in twips, inside its parent.
void place(QWidget* w, int left, int top, int width, int height);

// Processes every pending window event (clicks, keys, repaints) and returns.
void yield();

// Ends the program at once, closing every window without asking.
void end();

// Tells the user `text` in a message box over `parent`, titled "VIBRANO", and
// waits for OK. The text is shown as typed: what the user typed and a message
// quotes is never read as markup.
void tell(QWidget* parent, const QString& text);

// A caption's carriage returns (character 13) start new lines.
QString caption(const std::string& text);

// Makes "Bookman Old Style" and "Arial" resolve to metric-compatible faces
// where the system has neither, so the layout holds.
void install_font_substitutes();

} // namespace vibrano::toolkit
