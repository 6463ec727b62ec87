// The graph's menu: "Save graph as..." and "Save data as CSV...", opened by a
// right click or the menu key. What they write is checked against the runner:
// the CSV of either kind byte for byte (the ordinary one, and the one for a
// decimal-comma spreadsheet against --decimal-comma), and the runner's
// --graph pixel for pixel against SAVE's Graph.bmp, after the same run.
#include "image_view.h"
#include "graph_menu_test.h"
#include "sim_outcome.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QTimer>

#include <cerrno>
#include <cstring>

namespace vibrano::test {
namespace {

struct RunCase {
    const char* name;
    Texts texts;
    Friction friction;
    int iterations; // STOP after this one; a run that cannot go so far stops itself
};

// A short run, one past the graph's span (18 s), and one that outgrows the
// numbers at its 36th iteration, where the window stops it.
const RunCase run_cases[] = {
    {"default", {"5", "3", "1", "0"}, Friction::none, 2500},
    {"past_the_span", {"2", "8", "0.5", "0.3"}, Friction::moderate, 9500},
    {"runaway", {"1", "3e6", "1", "0"}, Friction::none, 1000},
};

class DataExport : public GraphMenuTest {
protected:
    // Runs with these parameters until STOP after `iterations`, or until the
    // run stops itself; returns the iterations it made.
    int run(const RunCase& c, const std::function<void(int)>& during = {}) {
        set_fields(c.texts);
        choose(c.friction);
        int made = 0;
        run_for(c.iterations, [&](int n) {
            made = n;
            if (during) during(n);
        });
        return made;
    }

    // The runner's arguments for the same parameters, friction and length.
    static std::vector<std::string> runner_arguments(const RunCase& c, int iterations) {
        return {"--mass",     c.texts[0],
                "--k",        c.texts[1],
                "--x0",       c.texts[2],
                "--v0",       c.texts[3],
                "--friction", std::string(friction_name(c.friction)),
                "--steps",    std::to_string(iterations)};
    }

    static QImage pixels_of(const QString& path) {
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

};

TEST_F(DataExport, TheRunnersGraphIsWhatSaveWritesPixelForPixel) {
    for (const RunCase& c : run_cases) {
        told.clear();
        const int made = run(c);
        click(save_button);
        const QImage saved = pixels_of(in_folder("Graph.bmp"));
        ASSERT_FALSE(saved.isNull()) << c.name;

        for (const char* name : {"runner.bmp", "runner.png"}) {
            std::vector<std::string> args = runner_arguments(c, c.iterations);
            args.insert(args.end(), {"--graph", in_folder(name).toStdString()});
            const Outcome outcome = sim(args);
            // The runaway run goes on in the runner, undrawn, until its numbers run out.
            EXPECT_EQ(outcome.code, made < c.iterations ? 1 : 0) << c.name << outcome.err;
            EXPECT_EQ(pixels_of(in_folder(name)), saved) << c.name << " " << name;
        }
    }
}

TEST_F(DataExport, TheCsvOfEitherKindIsTheRunnersByteForByte) {
    // The kinds the dialog offers, in its order, and the runner's option for each.
    struct Kind {
        QString filter;
        std::vector<std::string> option;
    };
    const Kind kinds[] = {{"CSV, decimal point (*.csv)", {}},
                          {"CSV for a decimal-comma spreadsheet (*.csv)", {"--decimal-comma"}}};
    for (const RunCase& c : run_cases) {
        const int made = run(c);
        for (qsizetype k = 0; k < qsizetype(std::size(kinds)); ++k) {
            save_from_menu("Save data as CSV...", in_folder("run.csv"), k);
            std::vector<std::string> args = runner_arguments(c, made);
            args.insert(args.end(), kinds[k].option.begin(), kinds[k].option.end());
            const Outcome runner = sim(args);
            EXPECT_EQ(bytes_of(in_folder("run.csv")).toStdString(), runner.out)
                << c.name << " " << kinds[k].filter.toStdString();
            EXPECT_EQ(lines(runner.out).size(), std::size_t(made) + 2)
                << "header, start, iterations";
        }
    }
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].suggested, QDir(folder.path()).filePath("Run.csv"));
    EXPECT_EQ(asked[0].ending, "csv");
    // The ordinary kind first: what the dialog chooses unless the user changes it.
    QStringList offered;
    for (const Kind& kind : kinds) offered.push_back(kind.filter);
    EXPECT_EQ(asked[0].filters, offered);
}

// The window's own file dialog, as a user answers it.
class FileDialogExport : public DataExport {
protected:
    void adjust(WindowSettings&) override {}

    // Chooses "Save data as CSV...", and in the dialog that opens the kind
    // of file named `filter` and `path`; returns the kind it opened with.
    QString save_with_dialog(const QString& filter, const QString& path) {
        QMenu* menu = open_menu();
        if (!menu) {
            ADD_FAILURE() << "no menu";
            return {};
        }
        // Answered once the dialog's own event loop runs.
        QString chosen_at_first;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no file dialog";
                if (QWidget* other = QApplication::activeModalWidget()) other->close();
                return;
            }
            chosen_at_first = dialog->selectedNameFilter();
            dialog->selectNameFilter(filter);
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // as its Save button does
        });
        entry(menu, "Save data as CSV...")->trigger();
        menu->close();
        return chosen_at_first;
    }
};

TEST_F(FileDialogExport, TheKindChosenInTheDialogDecides) {
    const RunCase c{"dialog", {"2", "8", "0.5", "-1"}, Friction::low, 700};
    run(c);
    const QString ordinary = "CSV, decimal point (*.csv)";
    const QString comma = "CSV for a decimal-comma spreadsheet (*.csv)";
    EXPECT_EQ(save_with_dialog(comma, in_folder("comma.csv")), ordinary) << "the default";
    EXPECT_EQ(save_with_dialog(ordinary, in_folder("point.csv")), ordinary);
    std::vector<std::string> args = runner_arguments(c, 700);
    EXPECT_EQ(bytes_of(in_folder("point.csv")).toStdString(), sim(args).out);
    args.push_back("--decimal-comma");
    EXPECT_EQ(bytes_of(in_folder("comma.csv")).toStdString(), sim(args).out);
}

TEST_F(DataExport, TheCsvIsTheLatestRuns) {
    // RUN pressed during a run starts it over: the file is the newer run's.
    bool pressed = false;
    run_for(500, [&](int n) {
        if (n == 300 && !pressed) {
            pressed = true;
            click(run_button);
        }
    });
    ASSERT_TRUE(pressed);
    save_from_menu("Save data as CSV...", in_folder("run.csv"));
    EXPECT_EQ(bytes_of(in_folder("run.csv")).toStdString(), sim({"--steps", "500"}).out);
}

TEST_F(DataExport, FrictionChangedDuringTheRunGetsAColumnOfItsOwn) {
    const RunCase c{"changed", {"5", "3", "1", "0"}, Friction::low, 1000};
    run(c, [this](int n) {
        if (n == 400) choose(Friction::high);
    });
    // Either kind of file: its separator before the friction too.
    struct Kind {
        qsizetype filter;
        std::vector<std::string> option;
        char separator;
    };
    for (const Kind& kind : {Kind{0, {}, ','}, Kind{1, {"--decimal-comma"}, ';'}}) {
        SCOPED_TRACE(kind.separator);
        save_from_menu("Save data as CSV...", in_folder("run.csv"), kind.filter);
        const std::vector<std::string> saved = lines(bytes_of(in_folder("run.csv")).toStdString());
        std::vector<std::string> args = runner_arguments(c, 1000);
        args.insert(args.end(), kind.option.begin(), kind.option.end());
        const std::vector<std::string> low = lines(sim(args).out);
        ASSERT_EQ(saved.size(), low.size());
        EXPECT_EQ(saved[0], low[0] + kind.separator + "friction");
        // The start and the first 400 iterations are the low-friction run's.
        for (std::size_t row = 1; row <= 401; ++row)
            ASSERT_EQ(saved[row], low[row] + kind.separator + "low") << row;
        const std::size_t last = saved[402].rfind(kind.separator);
        EXPECT_NE(saved[402].substr(0, last), low[402]) << "damped harder";
        EXPECT_EQ(saved[402].substr(last + 1), "high");
        EXPECT_EQ(saved.back().substr(saved.back().rfind(kind.separator) + 1), "high");
    }
    EXPECT_EQ(lines(bytes_of(in_folder("run.csv")).toStdString())[0], "t;x;v;a;turning;friction");
}

TEST_F(DataExport, TheNewerRunsFileHasItsOwnParametersAndFriction) {
    // The older run's friction changes; RUN then starts a newer run of other
    // parameters and one friction throughout, stopped after its own iterations.
    const RunCase older{"older", {"2", "8", "0.5", "0.3"}, Friction::moderate, 0};
    const RunCase newer{"newer", {"1", "300", "-0.2", "4"}, Friction::low, 700};
    set_fields(older.texts);
    choose(older.friction);
    bool pressed = false;
    run_for(newer.iterations, [&](int n) {
        if (pressed) return;
        if (n == 200) choose(Friction::high);
        if (n == 300) {
            pressed = true;
            set_fields(newer.texts);
            choose(newer.friction);
            click(run_button);
        }
    });
    ASSERT_TRUE(pressed);
    save_from_menu("Save data as CSV...", in_folder("run.csv"));
    EXPECT_EQ(bytes_of(in_folder("run.csv")).toStdString(),
              sim(runner_arguments(newer, newer.iterations)).out);
}

TEST_F(DataExport, ALongRunsFileHoldsEveryStepAndNothingIsTold) {
    const RunCase c{"long", {"5", "3", "1", "0"}, Friction::none, 250};
    run(c);
    save_from_menu("Save data as CSV...", in_folder("run.csv"));
    EXPECT_EQ(bytes_of(in_folder("run.csv")).toStdString(), sim(runner_arguments(c, 250)).out);
    EXPECT_TRUE(told.isEmpty()) << told.join(" | ").toStdString();
}

TEST_F(DataExport, SavesTheGraphAsPngOrBmpByItsEnding) {
    run_for(1500);
    for (const char* name : {"graph.png", "GRAPH.BMP"}) {
        save_from_menu("Save graph as...", in_folder(name));
        EXPECT_EQ(pixels_of(in_folder(name)), as_qimage(graph().image())) << name;
    }
    EXPECT_TRUE(bytes_of(in_folder("graph.png")).startsWith("\x89PNG"));
    EXPECT_TRUE(bytes_of(in_folder("GRAPH.BMP")).startsWith("BM"));
    EXPECT_TRUE(told.isEmpty());

    save_from_menu("Save graph as...", in_folder("graph.jpg"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("graph.jpg ends in neither .png nor .bmp"))
        << told[0].toStdString();
    save_from_menu("Save graph as...", ""); // the dialog cancelled
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"GRAPH.BMP", "graph.png"}));
}

TEST_F(DataExport, TheMenuOpensByRightClickOrMenuKeyAndNotDuringARun) {
    for (const bool by_key : {false, true}) {
        QMenu* menu = open_menu(by_key);
        ASSERT_NE(menu, nullptr) << (by_key ? "menu key" : "right click");
        ASSERT_NE(entry(menu, "Save graph as..."), nullptr);
        ASSERT_NE(entry(menu, "Save data as CSV..."), nullptr);
        EXPECT_TRUE(entry(menu, "Save graph as...")->isEnabled());
        EXPECT_FALSE(entry(menu, "Save data as CSV...")->isEnabled()) << "no run yet";
        menu->close();
    }

    bool opened_during_run = false;
    run_for(50, [&](int n) {
        if (n != 20) return;
        if (QMenu* menu = open_menu()) {
            opened_during_run = true;
            menu->close();
        }
    });
    EXPECT_FALSE(opened_during_run);

    QMenu* menu = open_menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(entry(menu, "Save data as CSV...")->isEnabled()) << "after a run";
    menu->close();
}

TEST_F(DataExport, AFailedSaveNamesTheReasonAndKeepsTheEarlierFile) {
    run_for(1500);
    save_from_menu("Save data as CSV...", in_folder("run.csv"));
    save_from_menu("Save graph as...", in_folder("graph.bmp"));
    const QByteArray earlier_csv = bytes_of(in_folder("run.csv"));
    const QByteArray earlier_bitmap = bytes_of(in_folder("graph.bmp"));
    ASSERT_FALSE(earlier_csv.isEmpty());
    run_for(3000); // both would now differ

    {
        const FileSizeLimit limit(4096); // far below either file's size
        ASSERT_TRUE(limit.in_force());
        save_from_menu("Save data as CSV...", in_folder("run.csv"));
        save_from_menu("Save graph as...", in_folder("graph.bmp"));
    }
    save_from_menu("Save data as CSV...", in_folder("missing/run.csv"));

    const QString too_large = QString::fromLocal8Bit(std::strerror(EFBIG));
    const QString missing = QString::fromLocal8Bit(std::strerror(ENOENT));
    ASSERT_EQ(told.size(), 3) << told.join(" | ").toStdString();
    EXPECT_EQ(told[0],
              "The data could not be saved as " + in_folder("run.csv") + ":\n" + too_large);
    EXPECT_EQ(told[1],
              "The graph could not be saved as " + in_folder("graph.bmp") + ":\n" + too_large);
    EXPECT_TRUE(told[2].contains(missing)) << told[2].toStdString();
    EXPECT_EQ(bytes_of(in_folder("run.csv")), earlier_csv);
    EXPECT_EQ(bytes_of(in_folder("graph.bmp")), earlier_bitmap);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"graph.bmp", "run.csv"}))
        << "no half-written file left behind";
}

// A short run's files are small enough to wait in the writer's buffer until
// the very end: a disk found full only then must still keep the earlier files.
TEST_F(DataExport, SmallFilesOnAFullDiskKeepTheEarlierOnes) {
    const SmallDisk disk(folder.path().toStdString(), 256 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "this program may not mount a file system here";
    run_for(50);
    save_from_menu("Save data as CSV...", in_folder("run.csv"));
    save_from_menu("Save graph as...", in_folder("graph.png"));
    const QByteArray earlier_csv = bytes_of(in_folder("run.csv"));
    const QByteArray earlier_png = bytes_of(in_folder("graph.png"));
    ASSERT_FALSE(earlier_csv.isEmpty());
    ASSERT_FALSE(earlier_png.isEmpty());
    ASSERT_LT(earlier_png.size(), 16 * 1024) << "a file that fits in the buffer";
    ASSERT_TRUE(disk.fill_up("filler"));
    run_for(80); // both would now differ

    save_from_menu("Save data as CSV...", in_folder("run.csv"));
    save_from_menu("Save graph as...", in_folder("graph.png"));

    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    ASSERT_EQ(told.size(), 2) << told.join(" | ").toStdString();
    EXPECT_EQ(told[0], "The data could not be saved as " + in_folder("run.csv") + ":\n" + full);
    EXPECT_EQ(told[1], "The graph could not be saved as " + in_folder("graph.png") + ":\n" + full);
    EXPECT_EQ(bytes_of(in_folder("run.csv")), earlier_csv);
    EXPECT_EQ(bytes_of(in_folder("graph.png")), earlier_png);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{"filler", "graph.png", "run.csv"}))
        << "no half-written file left behind";
}

} // namespace
} // namespace vibrano::test
