#pragma once
#include <functional>

class QWidget;

namespace vibrano {

// The zoom's keys, anywhere in `window`: Ctrl++ (and Ctrl+=, the same key
// without Shift) a step larger, Ctrl+- a step smaller, Ctrl+0 the panel's
// own size. `factor` says the zoom now; `zoom_to` is handed the new one.
void add_zoom_keys(QWidget* window, std::function<double()> factor,
                   std::function<void(double)> zoom_to);

} // namespace vibrano
