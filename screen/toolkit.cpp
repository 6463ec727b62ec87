/*
 * Lays widgets out in twips and zooms whole windows. place() keeps each widget's twips in a
 * dynamic property, and zoom_window() stores the factor on the window. It then places every widget
 * of that window again from its twips and scales each explicitly set font from the points it first
 * had. The conversions read the zoom back from the window, so place() after a zoom lands at the
 * zoomed size.
 */
#include "screen/toolkit.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QVariant>
#include <QWidget>

namespace vibrano::toolkit {
namespace {
constexpr int twips_per_inch = 1440;
// The dynamic properties that keep a window's zoom, a placed widget's
// twips and the points its font was given before any zoom.
constexpr char zoom_property[] = "vibrano_zoom";
constexpr char twips_property[] = "vibrano_twips";
constexpr char points_property[] = "vibrano_points";

void set_geometry_from_twips(QWidget* w, const QRect& twips) {
    w->setGeometry(twips_to_pixels(twips.x(), w), twips_to_pixels(twips.y(), w),
                   twips_to_pixels(twips.width(), w), twips_to_pixels(twips.height(), w));
}

void zoom_font(QWidget* w, double factor) {
    QVariant points = w->property(points_property);
    // The first zoom records the unzoomed points, and later zooms multiply that, not the current
    // size: zooming by 1.5 and then by 2 gives twice the original points, not three times.
    if (!points.isValid()) {
        points = w->font().pointSizeF();
        w->setProperty(points_property, points);
    }
    QFont font = w->font();
    font.setPointSizeF(points.toDouble() * factor);
    w->setFont(font);
}
} // namespace

int twips_to_pixels(int twips, const QWidget* on) {
    // Without a widget this uses 96 dpi and zoom 1, so 1440 twips give 96 pixels. With a widget at
    // 96 dpi and zoom 2, 300 twips give 300*96*2/1440 = 40 pixels.
    const int dpi = on ? on->logicalDpiX() : 96;
    return qRound(double(twips) * dpi * zoom_of(on) / twips_per_inch);
}

int pixels_to_twips(int pixels, const QWidget* on) {
    const int dpi = on ? on->logicalDpiX() : 96;
    return qRound(double(pixels) * twips_per_inch / (dpi * zoom_of(on)));
}

double zoom_of(const QWidget* w) {
    const QVariant zoom = w ? w->window()->property(zoom_property) : QVariant();
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

void place(QWidget* w, int left, int top, int width, int height) {
    const QRect twips(left, top, width, height);
    w->setProperty(twips_property, twips);
    set_geometry_from_twips(w, twips);
}

void zoom_window(QWidget* window, double factor) {
    window->setProperty(zoom_property, factor);
    if (window->testAttribute(Qt::WA_SetFont)) zoom_font(window, factor);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // findChildren also returns the widgets of owned dialogs and menus, which are windows of
        // their own, so they are skipped.
        if (w->window() != window) continue;
        if (w->testAttribute(Qt::WA_SetFont)) zoom_font(w, factor);
        const QVariant twips = w->property(twips_property);
        if (twips.isValid()) set_geometry_from_twips(w, twips.toRect());
    }
}

QString fixed_number(double value, Pattern pattern) {
    return QString::fromStdString(format_fixed(value, pattern));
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
    // Each carriage return becomes a newline, so "\r\n" turns into "\n\n", a blank line.
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

void install_font_substitutes() {
    QFont::insertSubstitution("Bookman Old Style", "URW Bookman");
    QFont::insertSubstitution("Arial", "Liberation Sans");
}

} // namespace vibrano::toolkit
