#pragma once
// A lesson as one line of text, for the tests to compare lessons and to say
// how two differ.
#include "lesson/lesson.h"
#include "model/friction.h"

#include <sstream>
#include <string>

namespace vibrano::test {

inline std::string describe(const Lesson& l) {
    std::ostringstream out;
    out.precision(17);
    out << "title[" << l.notes.title << "] description[" << l.notes.description << "] texts[";
    for (const std::string& t : l.preset.texts) out << "(" << t << ")";
    out << "] friction[" << (l.preset.friction ? friction_name(*l.preset.friction) : "-")
        << "] drive[";
    if (l.preset.drive) out << l.preset.drive->force << ":" << l.preset.drive->omega;
    out << "] language[" << l.language << "] zoom[";
    if (l.zoom) out << "fit " << l.zoom->fit << " " << l.zoom->factor;
    out << "] report[" << l.shown.report << "] period[" << l.shown.period << "]";
    return out.str();
}

} // namespace vibrano::test
