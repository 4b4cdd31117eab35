// Numbers as cell texts. Every computed value passes through these, so it is rounded to six
// decimals between steps. The separator is always a point, whatever the user's locale.
#pragma once

#include <string>
#include <string_view>

// Six decimals, halves rounded away from zero; from 1E36 up, the exponent form.
std::string RealToText(double value);

// Anything that is not a number reads as 0; a number too large for a double, as an infinity.
double TextToReal(std::string_view text);

// Ties are decided on the six-decimal texts, because those are what the user sees.
bool Tied(std::string_view a, std::string_view b);
