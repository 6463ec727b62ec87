/*
 * Binds each run button to its keys and names those keys in its tooltip. add_button_shortcuts
 * gives the window one QAction per button, whose trigger clicks that button, and then calls
 * name_button_keys. name_button_keys can also be called on its own to rebuild the tooltips in the
 * current translation.
 */
#include "screen/button_shortcuts.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>

namespace vibrano {

QList<QKeySequence> button_keys(RunButton button) {
    switch (button) {
    case RunButton::reset: return {QKeySequence(Qt::CTRL | Qt::Key_N)};
    case RunButton::run: return {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)};
    case RunButton::stop:
        return {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_Period)};
    case RunButton::quit: return {QKeySequence(Qt::CTRL | Qt::Key_Q)};
    case RunButton::save: return {QKeySequence(Qt::CTRL | Qt::Key_S)};
    case RunButton::report: return {QKeySequence(Qt::CTRL | Qt::Key_I)};
    }
    // Reached only for a value outside the listed cases; that button then gets no keys.
    return {};
}

void add_button_shortcuts(QWidget& window,
                          const std::array<QPushButton*, run_button_count>& buttons) {
    // The array is ordered by RunButton: position i holds the button whose keys are those of
    // RunButton(i).
    for (std::size_t i = 0; i < run_button_count; ++i) {
        QPushButton* button = buttons[i];
        auto* action = new QAction(&window);
        action->setShortcuts(button_keys(RunButton(i)));
        // With this context the keys work wherever the focus is inside the window, not only on the
        // button.
        action->setShortcutContext(Qt::WindowShortcut);
        // The button's own click: a disabled button refuses it, and its keys with it.
        QObject::connect(action, &QAction::triggered, button, [button] { button->click(); });
        window.addAction(action);
    }
    name_button_keys(buttons);
}

void name_button_keys(const std::array<QPushButton*, run_button_count>& buttons) {
    for (std::size_t i = 0; i < run_button_count; ++i) {
        QStringList names;
        for (const QKeySequence& key : button_keys(RunButton(i)))
            names << key.toString(QKeySequence::NativeText);
        buttons[i]->setToolTip(QCoreApplication::translate("vibrano::ButtonShortcuts", "Keys: %1")
                                   .arg(names.join(QStringLiteral(", "))));
    }
}

} // namespace vibrano
