// What the window tells the user, in the message box the user sees: the text
// shown as it stands, so that what was typed, quoted in a refusal, a notice or
// the folder of a failed save, is never read as markup.
#include "folder_test.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <vector>

namespace vibrano::test {
namespace {

struct SeenBox {
    QString title, text;
    Qt::TextFormat format;
};

class MessageBoxes : public FolderTest {
protected:
    void adjust(WindowSettings& settings) override { settings.tell_user = nullptr; }

    // The message boxes that `act` opens, each read and closed with OK as
    // soon as it shows.
    static std::vector<SeenBox> boxes_opened_by(const std::function<void()>& act) {
        std::vector<SeenBox> seen;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            seen.push_back(
                {box->windowTitle(), box->text(), label ? label->textFormat() : box->textFormat()});
            box->button(QMessageBox::Ok)->click();
        });
        watch.start();
        act();
        return seen;
    }
};

TEST_F(MessageBoxes, ShowWhatWasTypedAsPlainText) {
    struct Case {
        const char* what;
        Texts texts;
        QString folder; // where SAVE writes, deleted before; empty: RESET
        QString told;
    };
    const Case cases[] = {
        {"a refusal",
         {"<b>5</b>", "3", "1", "0"},
         {},
         "Mass [kg]: \"<b>5</b>\" reads as 0; the mass must not be 0."},
        {"a notice",
         {"5", "3", "1,5<i>m</i>", "0"},
         {},
         "xo [m]: \"1,5<i>m</i>\" is read as 1: the number ends at the comma, and decimals "
         "take a period."},
        {"a failed save", start_texts, "<b>gone", "The graph could not be saved as Graph.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(stop_button); // every button on
        set_fields(c.texts);
        QPushButton* button = reset_button;
        if (!c.folder.isEmpty()) {
            ASSERT_TRUE(QDir(folder.path()).mkdir(c.folder));
            ASSERT_TRUE(QDir::setCurrent(folder.filePath(c.folder)));
            ASSERT_TRUE(QDir(folder.path()).rmdir(c.folder));
            button = save_button;
        }
        const std::vector<SeenBox> seen = boxes_opened_by([&] { click(button); });
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title, QString("VIBRANO"));
        EXPECT_TRUE(seen[0].text.startsWith(c.told)) << seen[0].text.toStdString();
        if (!c.folder.isEmpty()) {
            EXPECT_TRUE(seen[0].text.contains(c.folder)) << seen[0].text.toStdString();
        }
        EXPECT_EQ(seen[0].format, Qt::PlainText);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box has closed";
    }
}

} // namespace
} // namespace vibrano::test
