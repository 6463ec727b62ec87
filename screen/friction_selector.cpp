/*
 * Builds the editable friction list. Choosing from the list sets list_index_ to that item's index.
 * Typing into the edit box sets it back to -1 and sends edited.
 */
#include "screen/friction_selector.h"

#include <QLineEdit>

namespace vibrano {

FrictionSelector::FrictionSelector(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // typed text stays typed text, not an item
    addItem("no friction ", 0);
    addItem("friction low", 1);
    addItem("friction moderate", 2);
    addItem("friction high", 3);
    setEditText("no friction ");
    connect(this, &QComboBox::activated, this, [this](int index) { list_index_ = index; });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        list_index_ = -1;
        emit edited();
    });
}

} // namespace vibrano
