/*
 * Calculates in plain floating point and inspects the result afterwards, raising an error for a
 * not-a-number or an infinity.
 */
#include "common/CheckedMath.h"

#include <cmath>

namespace {

double Checked(double result) {
    if (std::isnan(result))
        throw FloatingPointError("Invalid floating point operation");
    if (std::isinf(result))
        throw FloatingPointError::Overflow();
    return result;
}

} // namespace

double Add(double a, double b) {
    return Checked(a + b);
}

double Multiply(double a, double b) {
    return Checked(a * b);
}

double Divide(double dividend, double divisor) {
    // Checked would call 5 / 0 an overflow, so it is caught first; 0 / 0 goes on and becomes the
    // invalid operation.
    if (divisor == 0 && dividend != 0)
        throw FloatingPointError("Floating point division by zero");
    return Checked(dividend / divisor);
}
