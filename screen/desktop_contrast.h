#pragma once
#include <QString>

#include <optional>

namespace vibrano {

// Whether the desktop asks for high contrast: its settings portal's
// appearance "contrast" is 1, or GTK_THEME names a high-contrast theme
// ("HighContrast", "Adwaita:HighContrast", ...). Where no portal answers
// (within half a second) and GTK_THEME says nothing: no.
bool desktop_asks_high_contrast();

// Whether a GTK_THEME value names a high-contrast theme.
bool names_high_contrast_theme(const QString& gtk_theme);

// The settings portal's appearance "contrast": 1 high contrast, 0 none;
// nothing where no portal answers. On the bus at `bus_address` (a D-Bus
// address), or on the session bus when it is empty.
std::optional<unsigned> portal_contrast(const QString& bus_address = {});

} // namespace vibrano
