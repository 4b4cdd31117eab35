// Arithmetic that raises an error where the processor would give an infinity or a not-a-number.
#pragma once

#include <stdexcept>

class FloatingPointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static FloatingPointError Overflow() { return FloatingPointError("Floating point overflow"); }
};

double Add(double a, double b);
double Multiply(double a, double b);
double Divide(double dividend, double divisor);
