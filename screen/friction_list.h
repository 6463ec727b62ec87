#pragma once
#include "model/friction.h"

#include <QComboBox>

namespace vibrano {

// The editable friction list. Its choice is the item the user last chose
// from the list (its popup, the arrow keys, the wheel), and none until then
// or once the user has typed or pasted into the edit box, even when the text
// is an item's and the editing ends. `edited` is sent for the user's own
// typing only, never for a choice from the list.
class FrictionList : public QComboBox {
    Q_OBJECT
public:
    explicit FrictionList(QWidget* parent = nullptr);

    // The index of the item chosen from the list, or -1 for no choice.
    int chosen_index() const { return chosen_index_; }
    // The friction the choice stands for (its item's data); typed text is
    // no friction.
    Friction friction() const;
    // Chooses the item of `friction` as the user chooses from the list.
    void choose(Friction friction);
    // Back to no choice, showing the text the list opens with.
    void forget_choice();

signals:
    void edited();

protected:
    void changeEvent(QEvent* event) override;

private:
    int chosen_index_ = -1;
    bool typed_ = false; // the edit box shows the user's typing, not an item
};

} // namespace vibrano
