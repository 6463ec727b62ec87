#include "screen/friction_list.h"

#include <QEvent>
#include <QLineEdit>

#include <utility>

namespace vibrano {
namespace {

// The items in the list's order, each with its level as its data. The first
// ends with a blank, as the list's text does when the window opens.
const std::pair<const char*, Friction> items[] = {
    {QT_TRANSLATE_NOOP("vibrano::FrictionList", "no friction "), Friction::none},
    {QT_TRANSLATE_NOOP("vibrano::FrictionList", "friction low"), Friction::low},
    {QT_TRANSLATE_NOOP("vibrano::FrictionList", "friction moderate"), Friction::moderate},
    {QT_TRANSLATE_NOOP("vibrano::FrictionList", "friction high"), Friction::high},
};

QVariant item_data(Friction friction) { return static_cast<int>(friction); }

} // namespace

FrictionList::FrictionList(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // typed text stays typed text, not an item
    for (const auto& [text, friction] : items) addItem(tr(text), item_data(friction));
    setEditText(itemText(0));
    // Nor does the edit box's text become a choice when the editing ends
    // (Return, the focus leaving) and it matches an item: only the list chooses.
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, [this](int index) {
        chosen_index_ = index;
        typed_ = false;
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        chosen_index_ = -1;
        typed_ = true;
        emit edited();
    });
}

Friction FrictionList::friction() const {
    if (chosen_index_ < 0) return Friction::none;
    return static_cast<Friction>(itemData(chosen_index_).toInt());
}

void FrictionList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The items speak the new language; typed text stays as typed.
        const QString typed = lineEdit()->text();
        for (int i = 0; i < count(); ++i) setItemText(i, tr(items[std::size_t(i)].first));
        if (typed_) setEditText(typed);
    }
    QComboBox::changeEvent(event);
}

void FrictionList::forget_choice() {
    setCurrentIndex(0);
    setEditText(items[0].first);
    chosen_index_ = -1;
}

void FrictionList::choose(Friction friction) {
    const int item = findData(item_data(friction));
    setCurrentIndex(item);
    emit activated(item);
}

} // namespace vibrano
