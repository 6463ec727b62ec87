/*
 * Builds the report window's two bold, wrapped labels at fixed twip positions and fills them from
 * the states last given to show_summary and show_equation. Their texts come from shown_report,
 * which applies what the lesson lets students see, and are worded again on every language change.
 */
#include "screen/report_window.h"

#include "model/report.h"
#include "screen/accessible_texts.h"
#include "lesson/shown_report.h"
#include "screen/toolkit.h"

#include <QEvent>

#include <QLabel>

namespace vibrano {
namespace {

QLabel* report_label(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font("Arial");
    font.setPointSize(12);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true); // a long line wraps at the label's width; below its edge it is cut
    return label;
}

} // namespace

ReportWindow::ReportWindow(QWidget* owner, Shown shown)
    : QWidget(owner, toolkit::owned_window), shown_(shown) {
    setAttribute(
        Qt::WA_DeleteOnClose); // closing discards the contents; the next REPORT starts anew
    setAttribute(Qt::WA_QuitOnClose, false);
    summary_ = report_label(this, "summary");
    equation_ = report_label(this, "equation");
    // Positions are in twips, converted for this widget's screen; the window size encloses both
    // labels with a margin.
    toolkit::place(summary_, 240, 120, 3855, 1935);
    toolkit::place(equation_, 240, 2160, 3855, 735);
    resize(toolkit::twips_to_pixels(4305, this), toolkit::twips_to_pixels(2955, this));
    set_texts();
}

void ReportWindow::show_summary(const OscillatorState& state) {
    summary_of_ = state;
    set_texts();
}

void ReportWindow::show_equation(const OscillatorState& state) {
    equation_of_ = state;
    set_texts();
}

void ReportWindow::set_texts() {
    setWindowTitle(tr("REPORT"));
    accessible::name_controls(*this, accessible::report_texts()); // a label's name is its text
    // A label stays empty until its state is first given, even across a language change.
    if (summary_of_)
        summary_->setText(toolkit::caption(shown_report(report_texts(*summary_of_), shown_).summary));
    if (equation_of_)
        equation_->setText(toolkit::caption(shown_report(report_texts(*equation_of_), shown_).equation));
}

void ReportWindow::changeEvent(QEvent* event) {
    // Only a language change rewords the window; the base class still receives every event.
    if (event->type() == QEvent::LanguageChange) set_texts();
    QWidget::changeEvent(event);
}

} // namespace vibrano
