#pragma once
#include "runs/run_buttons.h"

#include <QKeySequence>
#include <QList>

#include <array>

class QPushButton;
class QWidget;

namespace vibrano {

// The keys of each of the six buttons, by RunButton: RESET Ctrl+N, RUN F5 and
// Ctrl+R, STOP Esc and Ctrl+., QUIT Ctrl+Q, SAVE Ctrl+S, REPORT Ctrl+I.
QList<QKeySequence> button_keys(RunButton button);

// Makes each button's keys press it anywhere in `window`, as a click does and
// only while the button is enabled, and names them in its tooltip. The
// focus stays where it is, as with a click that the run does not move.
void add_button_shortcuts(QWidget& window,
                          const std::array<QPushButton*, run_button_count>& buttons);

// Names each button's keys in its tooltip, in the window's language.
void name_button_keys(const std::array<QPushButton*, run_button_count>& buttons);

} // namespace vibrano
