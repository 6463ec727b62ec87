// Lessons in the window: `vibrano FILE` opens with the lesson's setup and
// hides what it hides (REPORT, the period); a refused file is told over the
// window at its defaults; Ctrl+O and Ctrl+Shift+S (and the graph's menu) open
// and save lessons, a saved one opening as the setup it was saved from, and a
// refused one changing nothing.
#include "graph_menu_test.h"

#include "lesson/lesson_file.h"
#include "lesson/lesson_text.h"
#include "lesson_view.h"
#include "screen/lab_window.h"
#include "screen/language.h"
#include "screen/window_command.h"

#include <QTabWidget>

#include <cstdio>

namespace vibrano::test {
namespace {

// A lesson that sets every key of the setup. Tests open it at start and by Ctrl+O, and compare the
// window's lesson with what read_lesson makes of this same text.
const char measure_it[] = "vibrano-lesson = 1\n"
                          "title = Measure the period yourself\n"
                          "mass = 2\nk = 8\nx0 = 0.5\nv0 = 0\n"
                          "friction = low\nlanguage = de\nzoom = fit\n"
                          "report = hidden\nperiod = hidden\n";

// The path is returned so a call can stand where a path is wanted. A failed open only marks the
// test failed. The QFile closes when it goes out of scope, so the bytes are on disk before anyone
// reads them.
QString write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The window as `vibrano [FILE]` opens it: the lesson through the command line.
class LessonWindowTest : public GraphMenuTest {
protected:
    // The temporary folder is checked before the base SetUp, because adjust writes the start file
    // into it.
    void SetUp() override {
        ASSERT_TRUE(files.isValid());
        GraphMenuTest::SetUp();
    }
    // Every window gets an open dialog that records its question and answers with open_answer. The
    // command line is read only when a start file was set.
    void adjust(WindowSettings& settings) override {
        GraphMenuTest::adjust(settings);
        settings.ask_open_path = [this](const SaveQuestion& question) {
            asked_open.push_back(question);
            return SaveAnswer{open_answer, 0};
        };
        if (start_file.isEmpty()) return;
        // As the program reads its command line: before the window speaks.
        use_language("en");
        // A real FILE* collects whatever window_settings writes as its error output.
        std::FILE* err = std::tmpfile();
        std::optional<WindowSettings> given = window_settings(
            QStringList{"vibrano", write_file(files.filePath("start.vibrano"), start_file)} +
                start_options,
            err);
        // After rewinding, the error output is read back one character at a time into start_err
        // for the tests to inspect.
        std::rewind(err);
        for (int c; (c = std::fgetc(err)) != EOF;) start_err += char(c);
        std::fclose(err);
        // A refused lesson still yields settings: the refusal travels in lesson_refused and is
        // told once the window is open. This assertion therefore fails only on a refused command
        // line.
        ASSERT_TRUE(given);
        // Only what the command line decides is copied over, so the open dialog set above and the
        // base fixture's settings stay in place.
        settings.preset = given->preset;
        settings.language = given->language;
        settings.zoom = given->zoom;
        settings.shown = given->shown;
        settings.notes = given->notes;
        settings.lesson_refused = given->lesson_refused;
    }

    // Keys go to the main window, where the lesson shortcuts live.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(form.get(), key, modifiers);
    }
    // The dialog's answer is set before the key, because the shortcut asks the dialog at once.
    void open_by_key(const QString& path) {
        open_answer = path;
        press(Qt::Key_O, Qt::ControlModifier);
    }
    // `answer` is the save dialog's reply from the base fixture; its questions land in `asked`.
    void save_by_key(const QString& path) {
        answer = {path, 0};
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QStringList report_lines() const { return report_text("summary").split('\n'); }

    // An empty start_file gives the window as plain `vibrano` opens it.
    QByteArray start_file;     // set before SetUp: the lesson given at start
    QStringList start_options; // and the options beside it
    // What window_settings wrote while reading the command line.
    std::string start_err;
    // Holds only the start file; files the tests save or open go in the base fixture's `folder`.
    QTemporaryDir files;
    QString open_answer;
    // Each question the open dialog was asked, in order; it stays empty when no dialog came up.
    std::vector<SaveQuestion> asked_open;
};

class MeasureItLesson : public LessonWindowTest {
protected:
    // start_file must be set before the base SetUp, since adjust reads it there.
    void SetUp() override {
        start_file = measure_it;
        LessonWindowTest::SetUp();
    }
};

TEST_F(MeasureItLesson, OpensWithItsSetupAndOffersNoReport) {
    EXPECT_EQ(start_err, "");
    // The fields in the file's order: mass, k, x0, v0.
    const Texts texts{"2", "8", "0.5", "0"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(fields[i]->text().toStdString(), texts[i]);
    // "friction = low" shows as the list's item 1.
    EXPECT_EQ(friction_list->chosen_index(), 1);
    // isHidden means the lesson hid the button itself, not just that the window is unshown.
    EXPECT_TRUE(report_button->isHidden());
    EXPECT_FALSE(report_button->isVisible());
    EXPECT_TRUE(told.isEmpty()) << told.join("\n").toStdString();

    run_for(500);
    EXPECT_EQ(friction_list->chosen_index(), 1);
    EXPECT_TRUE(report_button->isHidden()) << "a run's buttons do not show it again";
    // Clicking a hidden button directly still opens no REPORT window.
    report_button->click(); // as a shortcut of the button would
    EXPECT_EQ(form->report_window(), nullptr);

    Lesson expected;
    // read_lesson returns something false when it succeeds.
    ASSERT_FALSE(read_lesson(measure_it, expected));
    EXPECT_EQ(describe(form->lesson()), describe(expected));
}

TEST_F(MeasureItLesson, TheLabViewHasNoNumbersPage) {
    run_for(3000);
    form->open_lab_view();
    ASSERT_NE(form->lab_window(), nullptr);
    auto* pages = form->lab_window()->findChild<QTabWidget*>("lab_pages");
    ASSERT_NE(pages, nullptr);
    // Only one page is left, because the lesson hides the period.
    EXPECT_EQ(pages->count(), 1);
    // The lesson's German: the plots are what is left.
    EXPECT_EQ(pages->tabText(0), "Diagramme");
    // The period's German name never appears anywhere in the lab view.
    EXPECT_FALSE(form->lab_window()->numbers_text().contains("Schwingungsdauer"));
}

class PeriodHiddenLesson : public LessonWindowTest {
protected:
    void SetUp() override {
        start_file = "vibrano-lesson = 1\nperiod = hidden\n";
        LessonWindowTest::SetUp();
    }
};

TEST_F(PeriodHiddenLesson, ReportShowsNoPeriodAndNoClosedForm) {
    // Hiding only the period leaves REPORT on offer.
    EXPECT_FALSE(report_button->isHidden());
    run_for(700);
    click(report_button);
    ASSERT_NE(form->report_window(), nullptr);
    const QStringList lines = report_lines();
    // The summary has four lines once the period's line is gone.
    EXPECT_EQ(lines.size(), 4) << report_text("summary").toStdString();
    EXPECT_FALSE(report_text("summary").contains("period"));
    EXPECT_TRUE(report_text("summary").startsWith("amplitude = 1.00 m"));
    EXPECT_EQ(report_text("equation"), "") << "its omega is 2 pi over the period";
}

class RefusedAtStart : public LessonWindowTest {
protected:
    void SetUp() override {
        start_file = "vibrano-lesson = 1\nmass = 2\nreport = no\n";
        LessonWindowTest::SetUp();
    }
};

TEST_F(RefusedAtStart, OpensAtItsDefaultsAndTellsWhyOnceOpen) {
    // The fields keep the window's defaults, not the refused mass of 2.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(fields[i]->text().toStdString(), start_texts[i]);
    EXPECT_FALSE(report_button->isHidden());
    EXPECT_NE(start_err.find("vibrano: the lesson \""), std::string::npos) << start_err;
    EXPECT_NE(start_err.find("line 3: report is shown or hidden: \"no\""), std::string::npos)
        << start_err;
    QCoreApplication::processEvents(); // the window is open: the message comes
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("The lesson ")) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith("start.vibrano could not be opened:\n"
                                 "line 3: report is shown or hidden: \"no\""))
        << told[0].toStdString();
}

class RefusedAtStartInGerman : public LessonWindowTest {
protected:
    void SetUp() override {
        start_file = "vibrano-lesson = 1\nmass = 2\nreport = no\n";
        start_options = {"--language", "de"};
        LessonWindowTest::SetUp();
    }
};

TEST_F(RefusedAtStartInGerman, TellsWhyInTheWindowsLanguageAndOnStderrInEnglish) {
    EXPECT_NE(start_err.find("could not be opened: line 3: report is shown or hidden: \"no\""),
              std::string::npos)
        << start_err;
    QCoreApplication::processEvents();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Die Unterrichtsstunde ")) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith("start.vibrano konnte nicht geöffnet werden:\n"
                                 "Zeile 3: \"report\" ist \"shown\" oder \"hidden\": \"no\""))
        << told[0].toStdString();
    // The window goes back to no language of its own before teardown.
    form->set_language_and_zoom("", Zoom{});
}

using LessonFilesInWindow = LessonWindowTest;

TEST_F(LessonFilesInWindow, ASavedLessonOpensAsTheSetupItWasSavedFrom) {
    // The leading space and the decimal comma are saved as typed; the check on fields[0] after
    // reopening confirms it.
    set_fields({" 2", "8", "0,5", "-1"});
    choose(Friction::high);
    // Language and zoom are part of the lesson, so the save dialog already speaks French.
    form->set_language_and_zoom("fr", Zoom{1.5, false});
    const Lesson saved = form->lesson();
    const QString path = folder.filePath("Springs.vibrano");
    save_by_key(path);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "Enregistrer la séance"); // the setup's French
    EXPECT_TRUE(asked[0].suggested.endsWith("Lesson.vibrano"));
    EXPECT_TRUE(told.isEmpty()) << told.join("\n").toStdString();
    Lesson on_disk;
    // Success is a false return here too.
    ASSERT_FALSE(read_lesson_file(QFile::encodeName(path).toStdString(), on_disk));
    EXPECT_EQ(describe(on_disk), describe(saved));

    set_fields(start_texts);
    choose(Friction::none);
    form->set_language_and_zoom("", Zoom{});
    // This makes sure that opening the file really has something to change.
    ASSERT_NE(describe(form->lesson()), describe(saved));
    open_by_key(path);
    ASSERT_EQ(asked_open.size(), 1u);
    // The dialog is asked in the reset window's English, before the lesson's French applies.
    EXPECT_EQ(asked_open[0].caption, "Open lesson");
    EXPECT_EQ(describe(form->lesson()), describe(saved));
    EXPECT_EQ(fields[0]->text(), " 2");
    // In the lesson's French.
    EXPECT_EQ(friction_list->currentText(), "frottement fort");
}

TEST_F(LessonFilesInWindow, ALessonSaysAllOfTheSetupAndWhatItLeavesOutIsTheStart) {
    choose(Friction::moderate);
    const QString hides = write_file(folder.filePath("hides.vibrano"), measure_it);
    open_by_key(hides);
    EXPECT_TRUE(report_button->isHidden());
    const QString plain =
        write_file(folder.filePath("plain.vibrano"), "vibrano-lesson = 1\nk = 4\n");
    open_by_key(plain);
    EXPECT_FALSE(report_button->isHidden());
    // The plain lesson gives no friction, so the moderate choice from before is dropped, not kept.
    EXPECT_EQ(friction_list->chosen_index(), -1);
    EXPECT_EQ(friction_list->currentText(), "no friction ");
    // The mass is back at the start value of 5, because the file does not give it.
    EXPECT_EQ(fields[0]->text(), "5");
    EXPECT_EQ(fields[1]->text(), "4");
    Lesson expected;
    // A default Lesson with only k set is exactly what the plain file describes.
    expected.preset.texts[1] = "4";
    expected.zoom = Zoom{};
    EXPECT_EQ(describe(form->lesson()), describe(expected));
}

TEST_F(LessonFilesInWindow, ARefusedFileIsToldWithItsLineAndChangesNothing) {
    set_fields({"2", "8", "0.5", "-1"});
    choose(Friction::low);
    const std::string before = describe(form->lesson());
    const QString bad =
        write_file(folder.filePath("bad.vibrano"), "vibrano-lesson = 1\nmass = 3\nmass = 4\n");
    open_by_key(bad);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0],
              "The lesson " + bad +
                  " could not be opened:\nline 3: \"mass\" is given twice, first on line 2");
    EXPECT_EQ(describe(form->lesson()), before);

    // A missing file ends in the system's own error text.
    open_by_key(folder.filePath("none.vibrano"));
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].endsWith("No such file or directory")) << told[1].toStdString();
    EXPECT_EQ(describe(form->lesson()), before);
}

// The reasons are the window's language as its frame is; the keys and values
// of the file stay as they are written.
TEST_F(LessonFilesInWindow, ARefusedFileIsToldInTheWindowsLanguage) {
    // A folder named like a lesson, opened as the case with no bytes.
    QDir(folder.path()).mkdir("lessons.vibrano");
    struct Case {
        const char* language;
        QByteArray bytes; // empty: the folder above
        QString frame, reason;
    };
    // %1 is the path, %2 the reason.
    const QString de = "Die Unterrichtsstunde %1 konnte nicht geöffnet werden:\n%2";
    const QString fr = "La séance %1 n'a pas pu être ouverte\u00a0:\n%2";
    const Case cases[] = {
        {"de", "vibrano-lesson = 1\nmass = 2\nreport = no\n", de,
         "Zeile 3: \"report\" ist \"shown\" oder \"hidden\": \"no\""},
        {"de", "vibrano-lesson = 1\nzoom = 9\n", de,
         "Zeile 2: Der Zoom ist \"fit\" oder ein Faktor von 0.5 bis 4: \"9\""},
        {"de", QByteArray("vibrano-lesson = 1\ntitle = a\0b\n", 30), de,
         "Zeile 2: Ein NUL-Byte: Dies ist keine Textdatei"},
        {"de", "vibrano-lesson = 2\n", de,
         "Zeile 1: Diese Unterrichtsstunde hat eine neuere Version (\"2\"), als dieses VIBRANO "
         "liest (1): Ein neueres VIBRANO hat sie geschrieben"},
        {"de", QByteArray(most_lesson_bytes + 1, 'x'), de,
         "Die Datei ist größer, als eine Unterrichtsstunde sein kann (65536 Byte)"},
        {"de", {}, de, "Das ist ein Ordner"},
        {"fr", "vibrano-lesson = 1\nlanguage = it\n", fr,
         "ligne 2\u00a0: la langue est l'une de en, de, fr, es\u00a0: \"it\""},
    };
    for (const Case& c : cases) {
        // The window's language changes per case, before the file is opened.
        form->set_language_and_zoom(c.language, Zoom{});
        const QString path = c.bytes.isEmpty()
                                 ? folder.filePath("lessons.vibrano")
                                 : write_file(folder.filePath("refused.vibrano"), c.bytes);
        // Cleared so that each case must tell exactly one message.
        told.clear();
        open_by_key(path);
        ASSERT_EQ(told.size(), 1) << c.reason.toStdString();
        EXPECT_EQ(told[0], c.frame.arg(path, c.reason));
    }
    form->set_language_and_zoom("", Zoom{});
}

TEST_F(LessonFilesInWindow, NoLessonOpensDuringARun) {
    const QString lesson = write_file(folder.filePath("l.vibrano"), measure_it);
    bool tried = false;
    // At step 100 of the run, Ctrl+O is pressed while the oscillator moves.
    run_for(300, [&](int n) {
        if (n != 100) return;
        tried = true;
        open_by_key(lesson);
    });
    ASSERT_TRUE(tried);
    // No open dialog came up at all, and REPORT stays shown, as the lesson would have hidden it.
    EXPECT_TRUE(asked_open.empty());
    EXPECT_FALSE(report_button->isHidden());
}

TEST_F(LessonFilesInWindow, ParametersRunRefusesAreNoLessonToSave) {
    // A mass of 0 is refused by the parameters, so there is no lesson to save.
    fields[0]->setText("0");
    save_by_key(folder.filePath("zero.vibrano"));
    EXPECT_TRUE(asked.empty()) << "refused before the dialog";
    ASSERT_EQ(told.size(), 1);
    // The message names the refused field, starting with "Mass [kg]".
    EXPECT_TRUE(told[0].startsWith("The lesson could not be saved:\nMass [kg]"))
        << told[0].toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath("zero.vibrano")));
}

TEST_F(LessonFilesInWindow, TheGraphsMenuOpensAndSavesLessons) {
    QMenu* menu = open_menu();
    ASSERT_NE(menu, nullptr);
    // The entries are found by their English text, because the fixture's window speaks English.
    QAction* open = entry(menu, "Open lesson...");
    QAction* save = entry(menu, "Save lesson...");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(save, nullptr);
    // The shortcuts are the same keys that open_by_key and save_by_key press.
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(save->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    answer = {folder.filePath("menu.vibrano"), 0};
    save->trigger();
    menu->close();
    EXPECT_TRUE(QFile::exists(folder.filePath("menu.vibrano")));
}

} // namespace
} // namespace vibrano::test
