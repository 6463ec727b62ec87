#pragma once
#include "model/state.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace vibrano {

class FrictionSelector;
class ReportWindow;
class RunController;
class SurfaceView;

// The main window: the strip, the graph, the parameter fields, the friction
// list, the live values and the six buttons. It owns the oscillator's state
// for the whole life of the program. Controls keep the names they are known
// by (Label5, Text1, cdRun, ...), so that code and talk about the window agree.
class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1();
    ~Form1() override;

    OscillatorState state;

    QLabel* Label3; // the title
    QFrame* Frame1;
    SurfaceView* Picture1; // the animation strip
    SurfaceView* Picture2; // the time graph
    QFrame* Frame2;
    QLabel *Label1, *Label2, *Label10, *Label12; // parameter captions
    std::array<QLineEdit*, 4> Text1;              // mass, k, xo, vo
    FrictionSelector* Combo1;
    QLabel *Label4, *Label6, *Label8;          // captions of x, v, acceleration
    QLabel *Label5, *Label7, *Label9, *Label11; // x, v, acceleration, time
    QFrame* Frame3;
    QPushButton *cdReset, *cdRun, *cdStop, *cdQuit, *cdSave, *cdReport;

    // The report window while it is open.
    ReportWindow* report_window() const;
    RunController& runs() { return *runs_; }

    // Tells the user of something that went wrong (a message box; tests listen instead).
    std::function<void(const QString&)> tell_user;

    // The four parameter texts as typed.
    std::array<std::string, 4> parameter_texts() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void load();
    void save_clicked();
    void report_clicked();
    void selector_edited();

    std::unique_ptr<RunController> runs_;
    QPointer<ReportWindow> report_;
};

} // namespace vibrano
