#pragma once

namespace weighting {

// What is left of a value once it is stored as a 6-byte real: 40 significant bits, halves rounded
// away from zero. Below 2^-128 it becomes 0, and from 2^127 up it raises an overflow.
double ToReal48(long double value);

} // namespace weighting
