// The friction list: its index for a choice from the list and for typed text,
// where the focus goes after each, and the damping a choice makes mid-run.
#include "screen/friction_selector.h"
#include "window_test.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace vibrano::test {
namespace {

class Selector : public WindowTest {
protected:
    // The user clicks into the edit box.
    void click_into_selector() {
        QTest::mouseClick(form->Combo1->lineEdit(), Qt::LeftButton);
        ASSERT_EQ(focus(), form->Combo1);
    }
    // The user opens the list and clicks an item.
    void pick_from_list(int index) {
        FrictionSelector* box = form->Combo1;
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
};

TEST_F(Selector, NoChoiceBeforeTheUserMakesOne) {
    EXPECT_EQ(form->Combo1->currentText(), QString("no friction "));
    EXPECT_EQ(form->Combo1->ListIndex(), -1);
    const QStringList items{"no friction ", "friction low", "friction moderate", "friction high"};
    ASSERT_EQ(form->Combo1->count(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(form->Combo1->itemText(i), items[i]);
        EXPECT_EQ(form->Combo1->itemData(i).toInt(), i);
    }
}

TEST_F(Selector, ChoosingFromTheListSetsTheIndexAndKeepsTheFocus) {
    click_into_selector();
    pick_from_list(2);
    EXPECT_EQ(form->Combo1->ListIndex(), 2);
    EXPECT_EQ(form->Combo1->currentText(), QString("friction moderate"));
    EXPECT_EQ(focus(), form->Combo1) << "a choice is no edit";

    pick_from_list(0);
    EXPECT_EQ(form->Combo1->ListIndex(), 0);
    EXPECT_EQ(focus(), form->Combo1);

    // The arrow keys walk the list: a choice too.
    QTest::keyClick(form->Combo1, Qt::Key_Down);
    EXPECT_EQ(form->Combo1->ListIndex(), 1);
    EXPECT_EQ(focus(), form->Combo1);
}

TEST_F(Selector, TypingMovesTheFocusToResetAtOnce) {
    click_into_selector();
    pick_from_list(3);
    form->Combo1->lineEdit()->selectAll();

    type('h');
    EXPECT_EQ(focus(), form->cdReset);
    EXPECT_EQ(form->Combo1->ListIndex(), -1) << "typed text is no choice";
    EXPECT_EQ(form->Combo1->currentText(), QString("h"));

    type('i'); // goes to RESET, not to the list
    EXPECT_EQ(focus(), form->cdReset);
    EXPECT_EQ(form->Combo1->currentText(), QString("h"));
}

TEST_F(Selector, TypingDuringARunLeavesTheFocusInTheList) {
    QWidget* focus_after_typing = nullptr;
    int index_after_typing = 0;
    run_for(30, [&](int n) {
        if (n == 10) {
            click_into_selector();
            QTest::keyClick(form->Combo1, Qt::Key_Down); // a choice from the list first
            type('x');
            focus_after_typing = focus();
            index_after_typing = form->Combo1->ListIndex();
        }
    });
    EXPECT_EQ(focus_after_typing, form->Combo1) << "RESET is disabled during a run";
    EXPECT_EQ(index_after_typing, -1);
    EXPECT_TRUE(form->Combo1->currentText().endsWith("x"));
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
        vibrano::Run run(s);
        double position = 0;
        for (int step = 1; step <= stop_after + 1; ++step) {
            position = *run.move(s, step >= first_damped_step ? 3 : -1);
            run.advance(s);
        }
        return position;
    };
    auto choose_high = [this] {
        while (form->Combo1->currentIndex() < 3) QTest::keyClick(form->Combo1, Qt::Key_Down);
    };

    set_fields(texts);
    for (int chosen_after : {0, 200}) {
        while (form->Combo1->currentIndex() > 0) QTest::keyClick(form->Combo1, Qt::Key_Up);
        ASSERT_LT(form->Combo1->ListIndex(), 1) << "no friction";
        if (chosen_after == 0) choose_high();
        run_for(stop_after, [&](int n) {
            if (n == chosen_after) choose_high();
        });
        ASSERT_EQ(form->Combo1->ListIndex(), 3);

        const QImage expected = strip_with_ball_at(position_with_friction_from(chosen_after + 1));
        EXPECT_EQ(strip().image(), expected) << "chosen after " << chosen_after;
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
