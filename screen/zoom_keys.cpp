/*
 * Adds three shortcut actions to `window`. Each one reads the current zoom through `factor`, maps
 * it through a step function and hands the result to `zoom_to`. Ctrl+0 maps any zoom to 1.0.
 */
#include "screen/zoom_keys.h"

#include "screen/zoom.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace vibrano {

void add_zoom_keys(QWidget* window, std::function<double()> factor,
                   std::function<void(double)> zoom_to) {
    // Each QAction has `window` as its parent, so the window deletes it. The slot copies factor,
    // zoom_to and next because it runs long after this call has returned.
    const auto key = [&](QList<QKeySequence> keys, std::function<double(double)> next) {
        auto* action = new QAction(window);
        action->setShortcuts(keys);
        QObject::connect(action, &QAction::triggered, window,
                         [factor, zoom_to, next] { zoom_to(next(factor())); });
        window->addAction(action);
    };
    key({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, zoom_in);
    key({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, zoom_out);
    key({QKeySequence(Qt::CTRL | Qt::Key_0)}, [](double) { return 1.0; });
}

} // namespace vibrano
