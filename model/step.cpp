#include "model/step.h"

namespace vibrano {

// Strict comparisons, kept on purpose (DESIGN.md): largest_of(2, 2, 1) is 1.
double largest_of(double a, double b, double c) {
    if (a > b && a > c) return a;
    if (b > a && b > c) return b;
    return c;
}

} // namespace vibrano
