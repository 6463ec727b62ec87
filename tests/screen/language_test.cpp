// The window in German, French and Spanish: no English word left on any
// control of the main window, the REPORT window, the graph's menu or the lab
// view, nor in what a screen reader says of them, every text within its
// control's rectangle at the window's own fonts, the language changed while
// the windows are open, the engine's messages in the window's language with
// their numbers as in English, and the desktop's language followed.
#include "graph_menu_test.h"

#include "model/parameters.h"
#include "screen/lab_window.h"
#include "screen/language.h"
#include "screen/plot_view.h"
#include "screen/window_command.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QMenu>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableWidget>

#include <cstdio>
#include <map>

namespace vibrano::test {
namespace {

// What the user sees, each text by its place: the path of object names (or
// kinds and numbers, for the unnamed) from its window, and what it is.
using Shown = std::map<QString, QString>;

// Texts that are the same in every language; each is a whole text.
const QRegularExpression same_everywhere[] = {
    // The program's name; numbers, and nothing at all.
    QRegularExpression("VIBRANO"),
    QRegularExpression(R"([-+\d.eE ]*)"),
    // Symbols with their SI units: the fields' and the values' captions, the
    // plots' axes, the numbers' units.
    QRegularExpression(R"((k|xo|vo|x|v|a) \[(N/m|m|m/s|m/s\^2)\]( =)?)"),
    QRegularExpression(R"((t|x|v|a|E|Δx) \((s|m|m/s|m/s²|J)\))"),
    QRegularExpression(R"(1/s|s|m|rad/s|rad)"),
    // The time as a run shows it, and the closed form x(t) = A cos (w t + phi ).
    QRegularExpression(R"(t \[s\]  [-\d.]+)"),
    QRegularExpression(R"(x\(t\) = [\d.]+ cos \([-\d.]+ t \+ [-\d.]+ \))"),
};
// Words a language writes as English does.
const std::map<std::string, QStringList> same_words = {
    {"de", {"Simulation"}}, {"fr", {"amplitude A", "Simulation"}}, {"es", {"total"}}};

bool same_in(const std::string& language, const QString& text) {
    for (const QRegularExpression& same : same_everywhere)
        if (QRegularExpression(QRegularExpression::anchoredPattern(same.pattern()))
                .match(text)
                .hasMatch())
            return true;
    const auto words = same_words.find(language);
    return words != same_words.end() && words->second.contains(text);
}

QString place_of(const QWidget* w) {
    QString place;
    for (const QObject* o = w; o; o = o->parent()) {
        const QObject* parent = o->parent();
        const QString number =
            QString::number(parent ? parent->children().indexOf(const_cast<QObject*>(o)) : 0);
        place = (o->objectName().isEmpty() ? o->metaObject()->className() + ("#" + number)
                                           : o->objectName()) +
                "/" + place;
        if (o == w->window()) break;
    }
    return place;
}

// The text at the place that ends in `name`.
QString text_named(const Shown& shown, const QString& name) {
    for (const auto& [place, text] : shown)
        if (place.endsWith("/" + name + "/")) return text;
    return {};
}

void add_figure(const Figure& f, const QString& place, Shown& shown) {
    shown[place + "title"] = QString::fromStdString(f.title);
    shown[place + "x axis"] = QString::fromStdString(f.x_label);
    for (std::size_t p = 0; p < f.panels.size(); ++p) {
        const QString panel = place + "panel " + QString::number(p);
        shown[panel + " y axis"] = QString::fromStdString(f.panels[p].y_label);
        for (std::size_t s = 0; s < f.panels[p].series.size(); ++s)
            shown[panel + " legend " + QString::number(s)] =
                QString::fromStdString(f.panels[p].series[s].name);
    }
}

// Every text on the visible controls of `window`, its title and its
// controls' tooltips, menu entries and the names and descriptions a screen
// reader says of them.
void add_shown(const QWidget* window, Shown& shown) {
    shown[place_of(window) + "title"] = window->windowTitle();
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const QString place = place_of(w);
        if (!w->toolTip().isEmpty()) shown[place + "tooltip"] = w->toolTip();
        if (!w->accessibleName().isEmpty()) shown[place + "reader's name"] = w->accessibleName();
        if (!w->accessibleDescription().isEmpty())
            shown[place + "reader's description"] = w->accessibleDescription();
        for (int i = 0; const QAction* a : w->actions())
            shown[place + "action " + QString::number(i++)] = a->text();
        if (auto* label = qobject_cast<const QLabel*>(w)) shown[place] = label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(w)) shown[place] = button->text();
        if (auto* list = qobject_cast<const QComboBox*>(w)) {
            shown[place] = list->currentText();
            for (int i = 0; i < list->count(); ++i)
                shown[place + "item " + QString::number(i)] = list->itemText(i);
        }
        if (auto* pages = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < pages->count(); ++i)
                shown[place + "tab " + QString::number(i)] = pages->tabText(i);
        if (auto* table = qobject_cast<const QTableWidget*>(w)) {
            for (int c = 0; c < table->columnCount(); ++c)
                shown[place + "header " + QString::number(c)] =
                    table->horizontalHeaderItem(c)->text();
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    shown[place + QString("cell %1 %2").arg(r).arg(c)] = table->item(r, c)->text();
        }
        if (auto* plot = qobject_cast<const PlotView*>(w)) add_figure(plot->figure(), place, shown);
    }
}

// How far each text of a label, a button or a list's item in `window`
// reaches past its control, by its name (and item), in pixels at the
// control's font: across for one line, down for a text that wraps.
using Overflows = std::map<QString, int>;
void add_overflows(const QWidget* window, const QString& place, Overflows& found) {
    const auto check = [&](const QWidget* w, const QString& text, QRect room, int flags) {
        const QRect needed = QFontMetrics(w->font()).boundingRect(room, flags, text);
        const int over = flags & Qt::TextWordWrap ? needed.height() - room.height()
                                                  : needed.width() - room.width();
        found[place + w->objectName() + ": " + text] = std::max(over, 0);
    };
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible())
            check(label, label->text(), label->contentsRect(),
                  int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0));
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisible()) continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        check(button, button->text(),
              button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
              Qt::AlignCenter);
    }
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        if (!list->isVisible() || !list->lineEdit()) continue;
        // QLineEdit keeps two pixels on either side of its text.
        const QRect room = list->lineEdit()->contentsRect().adjusted(2, 0, -2, 0);
        for (int i = 0; i < list->count(); ++i)
            check(list, list->itemText(i), room, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

class Language : public GraphMenuTest, public ::testing::WithParamInterface<const char*> {
protected:
    void adjust(WindowSettings& settings) override {
        GraphMenuTest::adjust(settings);
        settings.language = GetParam();
    }
    void TearDown() override {
        use_language("en");
        GraphMenuTest::TearDown();
    }

    // After a run, with REPORT's window and the lab view open: what the
    // windows show, the lab view's pages each in turn, and the graph's menu.
    Shown everything_shown() {
        Shown shown;
        add_shown(form.get(), shown);
        add_shown(form->report_window(), shown);
        auto* pages = form->lab_window()->findChild<QTabWidget*>("lab_pages");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            add_shown(form->lab_window(), shown);
        }
        pages->setCurrentIndex(0);
        QMenu* menu = open_menu();
        EXPECT_NE(menu, nullptr);
        if (menu) {
            for (int i = 0; const QAction* a : menu->actions())
                shown["graph menu " + QString::number(i++)] = a->text();
            menu->close();
        }
        return shown;
    }

    void run_and_open_everything() {
        run_for(600);
        click(report_button);
        form->open_lab_view();
        ASSERT_NE(form->report_window(), nullptr);
        ASSERT_NE(form->lab_window(), nullptr);
    }
};

TEST_P(Language, LeavesNoEnglishTextAndChangesBackAndForthAtRunTime) {
    const std::string language = GetParam();
    ASSERT_NO_FATAL_FAILURE(run_and_open_everything());
    const Shown translated = everything_shown();

    use_language("en");
    const Shown english = everything_shown();
    ASSERT_EQ(text_named(english, "run_button"), "RUN") << "the window speaks English again";
    QStringList left;
    for (const auto& [place, text] : translated) {
        ASSERT_TRUE(english.count(place)) << place.toStdString() << " shows in one language only";
        if (text == english.at(place) && !same_in(language, text)) left << place + ": " + text;
    }
    EXPECT_TRUE(left.isEmpty()) << "the same in English (not translated or not set again):\n"
                                << left.join('\n').toStdString();

    // Back again at run time: every text as the window started with.
    use_language(language);
    EXPECT_EQ(everything_shown(), translated);
}

TEST_P(Language, EveryTextFitsItsControl) {
    ASSERT_NO_FATAL_FAILURE(run_and_open_everything());
    // Before a run too, when the captions end in " =".
    WindowSettings settings;
    settings.language = GetParam();
    auto fresh = std::make_unique<MainWindow>(std::move(settings));
    fresh->show();
    const auto overflows = [&] {
        Overflows found;
        add_overflows(form.get(), "after a run: ", found);
        add_overflows(form->report_window(), "report: ", found);
        add_overflows(fresh.get(), "before a run: ", found);
        return found;
    };
    const Overflows translated = overflows();
    // A text as English has it may reach past as far as it does in English.
    use_language("en");
    std::map<QString, int> english_by_control;
    for (const auto& [text, over] : overflows())
        english_by_control[text.section(": ", 0, 1)] = over;
    QStringList past;
    for (const auto& [text, over] : translated)
        if (over > english_by_control[text.section(": ", 0, 1)])
            past << text + " (" + QString::number(over) + " px)";
    EXPECT_TRUE(past.isEmpty()) << "past their controls:\n" << past.join('\n').toStdString();
    EXPECT_GT(translated.size(), 25u) << "every control's text is measured";
}

TEST_P(Language, TellsTheEnginesMessagesInTheWindowsLanguage) {
    set_fields({"0", "3", "1,5", "0"});
    click(run_button);
    ASSERT_EQ(told.size(), 1);
    use_language("en");
    OscillatorState state;
    const QString english =
        QString::fromStdString(load_parameters(state, {"0", "3", "1,5", "0"})->message);
    EXPECT_NE(told[0], english);
    EXPECT_TRUE(told[0].contains("\"0\"")) << "what was typed, quoted";
    use_language(GetParam());
    EXPECT_EQ(told[0],
              QString::fromStdString(load_parameters(state, {"0", "3", "1,5", "0"})->message));
    // A spring too stiff for the step: the numbers with a period, as in English.
    set_fields({"1", "1e4", "1", "0"});
    click(reset_button);
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].contains(" 31.4 ") && told[1].contains(" 0.002 s"))
        << told[1].toStdString();
    // Qt's own words, as on the message box's and the file dialog's buttons.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

TEST_P(Language, TheFrictionListKeepsWhatWasTypedAndShowsWhatWasChosen) {
    choose(Friction::high);
    const QString chosen = friction_list->currentText();
    use_language("en");
    EXPECT_EQ(friction_list->currentText(), "friction high");
    QTest::keyClicks(friction_list->lineEdit(), "x");
    const QString typed = friction_list->currentText();
    use_language(GetParam());
    EXPECT_EQ(friction_list->currentText(), typed);
    EXPECT_EQ(friction_list->itemText(3), chosen);
    EXPECT_EQ(friction_list->friction(), Friction::none) << "typed text is no choice";
}

INSTANTIATE_TEST_SUITE_P(GermanFrenchSpanish, Language, ::testing::Values("de", "fr", "es"));

// The window's settings from a command line Qt has read, and what was said.
std::pair<std::optional<WindowSettings>, std::string> read_command(const QStringList& args) {
    std::FILE* err = std::tmpfile();
    auto settings = window_settings(QStringList{"vibrano"} + args, err);
    std::string said(std::size_t(std::ftell(err)), '\0');
    std::rewind(err);
    said.resize(std::fread(said.data(), 1, said.size(), err));
    std::fclose(err);
    return {std::move(settings), said};
}

TEST(LanguageOption, ChoosesTheLanguageOrRefusesOneTheWindowDoesNotSpeak) {
    const std::pair<QStringList, const char*> chosen[] = {
        {{}, ""}, // the desktop's
        {{"--language", "fr"}, "fr"},
        {{"--language=de_AT"}, "de"},
        {{"--mass", "2", "--language", "es-MX"}, "es"},
        {{"--language", "en"}, "en"},
    };
    for (const auto& [args, code] : chosen) {
        const auto [settings, said] = read_command(args);
        ASSERT_TRUE(settings) << said;
        EXPECT_EQ(settings->language, code) << args.join(' ').toStdString();
    }
    for (const QStringList& args : {QStringList{"--language", "it"}, QStringList{"--language"}}) {
        const auto [settings, said] = read_command(args);
        EXPECT_FALSE(settings) << args.join(' ').toStdString();
        EXPECT_NE(said.find("[--language CODE]"), std::string::npos) << said;
    }
}

TEST(DesktopLanguage, IsTheFirstTheWindowSpeaks) {
    struct Case {
        QStringList ui_languages;
        const char* spoken;
    };
    const Case cases[] = {
        {{"de-DE"}, "de"},
        {{"fr_CA", "en"}, "fr"},
        {{"it", "es", "de"}, "es"}, // LANGUAGE=it:es:de: Italian is not spoken
        {{"en-US", "de"}, "en"},
        {{"C"}, "en"},
        {{"it"}, "en"},
        {{}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(language_among(c.ui_languages), c.spoken)
            << c.ui_languages.join(':').toStdString();
}

TEST(DesktopLanguage, AWindowWithoutAChoiceSpeaksTheDesktops) {
    // The tests' desktop speaks English (gui_main); --language chooses another.
    WindowSettings settings;
    MainWindow english(settings);
    EXPECT_EQ(language_in_use(), "en");
    settings.language = "es";
    MainWindow spanish(std::move(settings));
    EXPECT_EQ(language_in_use(), "es");
    EXPECT_EQ(spanish.findChild<QPushButton*>("run_button")->text(), "MARCHA");
    use_language("en");
}

} // namespace
} // namespace vibrano::test
