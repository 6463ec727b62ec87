#pragma once
// What the tests of the graph's menu share: the menu opened as the user opens
// it, its entries chosen, and the file dialog answered with a path of the
// test's own in its temporary folder.
#include "folder_test.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QWindow>

#include <vector>

namespace vibrano::test {

class GraphMenuTest : public FolderTest {
protected:
    void adjust(WindowSettings& settings) override {
        settings.ask_save_path = [this](const SaveQuestion& question) {
            asked.push_back(question);
            return answer;
        };
    }

    // Chooses a friction from the list, as the user does.
    void choose(Friction friction) {
        const int item = static_cast<int>(friction); // the list's index is the level's
        friction_list->setCurrentIndex(item);
        emit friction_list->activated(item);
    }

    // The graph's menu as the user opens it; null when none opened. The
    // events go to the window, as the window system's do: it is on that way
    // that a right click asks for a context menu, and that a request from the
    // keyboard (which the X11 platform makes of the menu key) reaches the
    // widget with the focus.
    QMenu* open_menu(bool by_key = false) {
        QWindow* window = form->windowHandle();
        if (by_key) {
            graph_view->setFocus();
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QApplication::sendEvent(window, &request);
        } else {
            const QPoint at =
                window->mapFromGlobal(graph_view->mapToGlobal(graph_view->rect().center()));
            QTest::mouseClick(window, Qt::RightButton, {}, at);
        }
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static QAction* entry(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        return nullptr;
    }
    // Chooses an entry of the graph's menu, answering the file dialog with
    // `path` and the kind of file offered at `filter`.
    void save_from_menu(const QString& text, const QString& path, qsizetype filter = 0) {
        QMenu* menu = open_menu();
        ASSERT_NE(menu, nullptr) << "no menu";
        QAction* action = entry(menu, text);
        ASSERT_NE(action, nullptr) << "no entry " << text.toStdString();
        answer = {path, filter};
        action->trigger();
        menu->close();
    }
    QString in_folder(const char* name) const { return folder.filePath(name); }

    SaveAnswer answer;
    std::vector<SaveQuestion> asked;
};

} // namespace vibrano::test
