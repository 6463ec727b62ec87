#include "screen/report_window.h"

#include "screen/toolkit.h"

namespace vibrano {
namespace {

QLabel* report_label(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont font("Arial");
    font.setPointSize(12);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true); // a long line wraps at the label's width; below its edge it is cut
    return label;
}

} // namespace

ReportWindow::ReportWindow() : QWidget(nullptr, Qt::Window) {
    setWindowTitle("REPORT");
    setAttribute(Qt::WA_DeleteOnClose); // closing discards the contents; the next REPORT starts anew
    setAttribute(Qt::WA_QuitOnClose, false);
    Label1 = report_label(this);
    Label2 = report_label(this);
    toolkit::place(Label1, 240, 120, 3855, 1935);
    toolkit::place(Label2, 240, 2160, 3855, 735);
    resize(toolkit::twips_to_pixels(4305, this), toolkit::twips_to_pixels(2955, this));
}

} // namespace vibrano
