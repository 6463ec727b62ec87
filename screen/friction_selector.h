#pragma once
#include <QComboBox>

namespace vibrano {

// The editable friction list. ListIndex is the item the user last chose from
// the list, and -1 until then or once the user has typed in the edit box,
// even while the box shows an item's text. `edited` is sent for the user's
// own typing only, never for a choice from the list.
class FrictionSelector : public QComboBox {
    Q_OBJECT
public:
    explicit FrictionSelector(QWidget* parent = nullptr);
    int ListIndex() const { return list_index_; }

signals:
    void edited();

private:
    int list_index_ = -1;
};

} // namespace vibrano
