// The desktop's wish for high contrast, as its settings portal tells it on a
// bus of the test's own (a fake portal that knows the one setting), and as
// GTK_THEME names it.
#include "screen/desktop_contrast.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <memory>

namespace vibrano {
namespace {

// A D-Bus daemon of the test's own, for as long as it lives.
class PrivateBus {
public:
    PrivateBus() {
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (daemon_.waitForStarted(5000) && daemon_.waitForReadyRead(5000))
            address = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        stop(portal_);
        stop(daemon_);
    }

    // Serves the portal with `contrast` on this bus; false if it did not start.
    bool serve_portal(int contrast) {
        portal_.start("/usr/bin/python3", {FAKE_PORTAL, address, QString::number(contrast)});
        return portal_.waitForStarted(5000) && portal_.waitForReadyRead(10000) &&
               portal_.readLine().trimmed() == "ready";
    }

    static void stop(QProcess& process) {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
    }

    QString address;

private:
    QProcess daemon_, portal_;
};

TEST(DesktopContrast, IsThePortalsAnswerWhereOneAnswers) {
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
        GTEST_SKIP() << "no dbus-daemon (scripts/setup.sh installs dbus)";
    for (const int contrast : {1, 0}) {
        SCOPED_TRACE(contrast);
        PrivateBus bus;
        ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon gave no address";
        // Nothing holds the portal's name yet: no answer, within the wait.
        EXPECT_EQ(portal_contrast(bus.address), std::nullopt);
        ASSERT_TRUE(bus.serve_portal(contrast));
        EXPECT_EQ(portal_contrast(bus.address), unsigned(contrast));
    }
}

TEST(DesktopContrast, ThemesThatAskForIt) {
    struct Case {
        const char* theme;
        bool high;
    };
    const Case cases[] = {{"HighContrast", true},
                          {"HighContrastInverse", true},
                          {"Adwaita:HighContrast", true},
                          {"highcontrast", true},
                          {"Adwaita", false},
                          {"Adwaita:dark", false},
                          {"", false}};
    for (const Case& c : cases) EXPECT_EQ(names_high_contrast_theme(c.theme), c.high) << c.theme;
}

} // namespace
} // namespace vibrano
