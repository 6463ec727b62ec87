#include "screen/toolkit.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QWidget>

namespace vibrano::toolkit {
namespace {
constexpr int twips_per_inch = 1440;
}

int twips_to_pixels(int twips, const QWidget* on) {
    const int dpi = on ? on->logicalDpiX() : 96;
    return qRound(double(twips) * dpi / twips_per_inch);
}

int pixels_to_twips(int pixels, const QWidget* on) {
    const int dpi = on ? on->logicalDpiX() : 96;
    return qRound(double(pixels) * twips_per_inch / dpi);
}

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips_to_pixels(left, w), twips_to_pixels(top, w), twips_to_pixels(width, w),
                   twips_to_pixels(height, w));
}

void yield() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void end() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

void tell(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, "VIBRANO", text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString caption(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

void install_font_substitutes() {
    QFont::insertSubstitution("Bookman Old Style", "URW Bookman");
    QFont::insertSubstitution("Arial", "Liberation Sans");
}

} // namespace vibrano::toolkit
