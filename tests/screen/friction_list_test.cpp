// The friction list: its index for a choice from the list and for typed text,
// where the focus goes after each, and the damping a choice makes mid-run.
#include "screen/friction_list.h"
#include "window_test.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QLineEdit>
#include <QWheelEvent>

namespace vibrano::test {
namespace {

class Selector : public WindowTest {
protected:
    // The user clicks into the edit box.
    void click_into_selector() {
        QTest::mouseClick(friction_list->lineEdit(), Qt::LeftButton);
        ASSERT_EQ(focus(), friction_list);
    }
    // The user opens the list and clicks an item.
    void pick_from_list(int index) {
        FrictionList* box = friction_list;
        box->showPopup();
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(view->isVisible());
        // The list ignores a release that follows its opening within a double-click time.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        const QRect item = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_FALSE(view->isVisible());
    }
    // A key as the user types it: to whichever control has the focus.
    void type(char c) { QTest::keyClick(focus(), c); }
    // The user turns the mouse wheel over the list: a notch is 120, negative downwards.
    void turn_wheel(int delta) {
        const QPoint at = friction_list->rect().center();
        QWheelEvent wheel(at, friction_list->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(friction_list, &wheel);
    }
};

TEST_F(Selector, NoChoiceBeforeTheUserMakesOne) {
    EXPECT_EQ(friction_list->currentText(), QString("no friction "));
    EXPECT_EQ(friction_list->chosen_index(), -1);
    const QStringList items{"no friction ", "friction low", "friction moderate", "friction high"};
    ASSERT_EQ(friction_list->count(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(friction_list->itemText(i), items[i]);
        EXPECT_EQ(friction_list->itemData(i).toInt(), i);
    }
}

TEST_F(Selector, ChoosingFromTheListSetsTheIndexAndKeepsTheFocus) {
    click_into_selector();
    pick_from_list(2);
    EXPECT_EQ(friction_list->chosen_index(), 2);
    EXPECT_EQ(friction_list->currentText(), QString("friction moderate"));
    EXPECT_EQ(focus(), friction_list) << "a choice is no edit";

    pick_from_list(0);
    EXPECT_EQ(friction_list->chosen_index(), 0);
    EXPECT_EQ(focus(), friction_list);

    // The arrow keys walk the list: a choice too.
    QTest::keyClick(friction_list, Qt::Key_Down);
    EXPECT_EQ(friction_list->chosen_index(), 1);
    EXPECT_EQ(focus(), friction_list);
}

TEST_F(Selector, TypingMovesTheFocusToResetAtOnce) {
    click_into_selector();
    pick_from_list(3);
    friction_list->lineEdit()->selectAll();

    type('h');
    EXPECT_EQ(focus(), reset_button);
    EXPECT_EQ(friction_list->chosen_index(), -1) << "typed text is no choice";
    EXPECT_EQ(friction_list->currentText(), QString("h"));

    type('i'); // goes to RESET, not to the list
    EXPECT_EQ(focus(), reset_button);
    EXPECT_EQ(friction_list->currentText(), QString("h"));
}

TEST_F(Selector, TypingDuringARunLeavesTheFocusInTheList) {
    QWidget* focus_after_typing = nullptr;
    int index_after_typing = 0;
    run_for(30, [&](int n) {
        if (n == 10) {
            click_into_selector();
            QTest::keyClick(friction_list, Qt::Key_Down); // a choice from the list first
            type('x');
            focus_after_typing = focus();
            index_after_typing = friction_list->chosen_index();
        }
    });
    EXPECT_EQ(focus_after_typing, friction_list) << "RESET is disabled during a run";
    EXPECT_EQ(index_after_typing, -1);
    EXPECT_TRUE(friction_list->currentText().endsWith("x"));
}

TEST_F(Selector, AnItemsTextTypedOrPastedStaysTypedWhenTheEditEnds) {
    // During a run the focus stays in the list, so that Return, Enter and the
    // focus leaving reach the edit box with the item's text in it.
    struct Case {
        const char* how;
        const char* text;
        bool pasted;
        std::function<void()> end_edit;
    };
    const Case cases[] = {
        {"typed, Return", "friction high", false,
         [this] { QTest::keyClick(focus(), Qt::Key_Return); }},
        {"typed, Enter", "friction low", false,
         [this] { QTest::keyClick(focus(), Qt::Key_Enter, Qt::KeypadModifier); }},
        {"pasted, Return", "friction moderate", true,
         [this] { QTest::keyClick(focus(), Qt::Key_Return); }},
        {"typed, a click into the mass field", "friction high", false,
         [this] { QTest::mouseClick(fields[0], Qt::LeftButton); }},
        {"pasted, Tab", "friction low", true, [this] { QTest::keyClick(focus(), Qt::Key_Tab); }},
    };
    for (const Case& c : cases) {
        int index_after = 0;
        QString text_after;
        Friction friction_after = Friction::high;
        run_for(20, [&](int n) {
            if (n != 10) return;
            click_into_selector();
            friction_list->lineEdit()->selectAll();
            if (c.pasted) {
                QApplication::clipboard()->setText(c.text);
                QTest::keyClick(focus(), Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(focus(), c.text);
            }
            c.end_edit();
            index_after = friction_list->chosen_index();
            text_after = friction_list->currentText();
            friction_after = friction_list->friction();
        });
        EXPECT_EQ(index_after, -1) << c.how;
        EXPECT_EQ(text_after, QString(c.text)) << c.how;
        EXPECT_TRUE(friction_after == Friction::none) << c.how;
        EXPECT_EQ(friction_list->chosen_index(), -1) << c.how << ", after the run";
    }
    click(report_button);
    EXPECT_FALSE(report_text("equation").isEmpty()) << "the undamped motion's equation";
}

TEST_F(Selector, AfterAnItemsTextWasTypedTheListStillChooses) {
    struct Case {
        const char* how;
        std::function<void()> choose;
        int chosen;
    };
    const Case cases[] = {
        {"arrow down", [this] { QTest::keyClick(friction_list, Qt::Key_Down); }, 1},
        {"wheel down", [this] { turn_wheel(-120); }, 1},
        {"popup", [this] { pick_from_list(2); }, 2},
    };
    for (const Case& c : cases) {
        friction_list->setCurrentIndex(0);
        click_into_selector();
        friction_list->lineEdit()->selectAll();
        QTest::keyClicks(focus(), "friction high"); // the focus goes to RESET
        click_into_selector();
        QTest::keyClick(focus(), Qt::Key_Return);
        ASSERT_EQ(friction_list->chosen_index(), -1) << c.how;

        c.choose();
        EXPECT_EQ(friction_list->chosen_index(), c.chosen) << c.how;
        EXPECT_EQ(friction_list->currentText(), friction_list->itemText(c.chosen)) << c.how;
    }
}

TEST_F(Selector, AChoiceDampsFromTheNextStepOn) {
    // "friction high" chosen before RUN, or at the end of iteration 200; STOP
    // at the end of iteration 600 is seen in iteration 601, whose step still
    // moves the ball. The ball starts at the centre at full speed, so that
    // damping the first step already shows.
    const Texts texts{"5", "3", "0", "1"};
    constexpr int stop_after = 600;
    auto position_with_friction_from = [&texts](int first_damped_step) {
        OscillatorState s = loaded(texts);
        RunStepper stepper(s);
        Sample sample{};
        for (int step = 1; step <= stop_after + 1; ++step)
            sample = fixtures::iterate(stepper, s,
                                       step >= first_damped_step ? Friction::high : Friction::none);
        return strip_position(s.ampl, sample.x);
    };
    auto choose_high = [this] {
        while (friction_list->currentIndex() < 3) QTest::keyClick(friction_list, Qt::Key_Down);
    };

    set_fields(texts);
    for (int chosen_after : {0, 200}) {
        while (friction_list->currentIndex() > 0) QTest::keyClick(friction_list, Qt::Key_Up);
        ASSERT_LT(friction_list->chosen_index(), 1) << "no friction";
        if (chosen_after == 0) choose_high();
        run_for(stop_after, [&](int n) {
            if (n == chosen_after) choose_high();
        });
        ASSERT_EQ(friction_list->chosen_index(), 3);

        const QImage expected = strip_with_ball_at(position_with_friction_from(chosen_after + 1));
        EXPECT_EQ(as_qimage(strip().image()), expected) << "chosen after " << chosen_after;
        // The comparison tells a step early or late apart, and the undamped run by far.
        std::vector<int> others{chosen_after + 2, stop_after + 10};
        if (chosen_after > 0) others.push_back(chosen_after);
        for (int other : others)
            ASSERT_NE(strip_with_ball_at(position_with_friction_from(other)), expected)
                << chosen_after << " " << other;
    }
}

} // namespace
} // namespace vibrano::test
