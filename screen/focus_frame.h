#pragma once
#include <QWidget>

namespace vibrano {

// A frame over a view that draws no focus of its own (the strip, the graph),
// shown while the view has the focus that the keyboard gave it (Tab, Backtab,
// a shortcut), so that a keyboard user sees where the keys go. A click leaves
// the view as it is drawn. Black outside and white inside, it stands out
// from any picture at 3:1 or more. It takes no clicks: they go to the view.
class FocusFrame : public QWidget {
    Q_OBJECT
public:
    explicit FocusFrame(QWidget& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vibrano
