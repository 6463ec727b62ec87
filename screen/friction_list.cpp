#include "screen/friction_list.h"

#include <QLineEdit>

namespace vibrano {

FrictionList::FrictionList(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // typed text stays typed text, not an item
    addItem("no friction ", 0);
    addItem("friction low", 1);
    addItem("friction moderate", 2);
    addItem("friction high", 3);
    setEditText("no friction ");
    // Nor does the edit box's text become a choice when the editing ends
    // (Return, the focus leaving) and it matches an item: only the list chooses.
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, [this](int index) { chosen_index_ = index; });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        chosen_index_ = -1;
        emit edited();
    });
}

Friction FrictionList::friction() const {
    switch (chosen_index_) {
    case 1: return Friction::low;
    case 2: return Friction::moderate;
    case 3: return Friction::high;
    default: return Friction::none;
    }
}

} // namespace vibrano
