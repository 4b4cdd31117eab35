/*
 * Rounds a value to 40 significant bits by scaling its significand to a whole number, rounding
 * that and scaling back.
 */
#include "weighting/Real48.h"

#include "common/CheckedMath.h"

#include <cmath>

namespace weighting {

double ToReal48(long double value) {
    constexpr int SignificantBits = 40;
    if (std::abs(value) < 0x1p-128L)
        return 0;
    int exponent = 0;
    const long double significand = std::ldexp(std::frexp(value, &exponent), SignificantBits);
    const long double stored = std::ldexp(std::round(significand), exponent - SignificantBits);
    // Tested after rounding, which can carry a value just below 2^127 up to it.
    if (std::abs(stored) >= 0x1p127L)
        throw FloatingPointError::Overflow();
    return static_cast<double>(stored);
}

} // namespace weighting
