/*
 * Turns numbers into the text that grids hold, and back. RealToText writes six decimals: it tries
 * quick integer arithmetic first and works from 18 decimal digits where the number is large or the
 * rounding too close to call, changing to an exponent from 1E36 on. TextToReal must understand the
 * whole text, or it gives 0 instead of raising an error. Tied compares the written forms, so
 * differences beyond the sixth decimal are gone by then.
 */
#include "common/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr int Decimals = 6;
constexpr int SignificantDigits = 18;
constexpr int FirstExponentForm = 36;
// A larger exponent makes the whole text unreadable, which also keeps the conversion to int in
// TakeExponent within range.
constexpr int LargestExponent = 4998;

// A magnitude as d.ddd times ten to the exponent.
struct Scientific {
    std::array<char, SignificantDigits> digits{};
    int exponent = 0;

    // The digit that counts that power of ten.
    char At(int power) const {
        // For 12.5 the exponent is 1, so power 1 finds index 0 and power -1 finds index 2, the 5.
        // Powers outside the stored digits read as 0.
        const int index = exponent - power;
        return index >= 0 && index < SignificantDigits ? digits[index] : '0';
    }
};

Scientific ToScientific(double magnitude) {
    std::array<char, 32> text{}; // d.ddddddddddddddddde+dd
    const char* end = std::to_chars(text.begin(), text.end(), magnitude,
                                    std::chars_format::scientific, SignificantDigits - 1)
                          .ptr;
    Scientific number;
    number.digits[0] = text[0];
    // Index 1 holds the point, so the other 17 digits start at 2.
    std::copy_n(&text[2], SignificantDigits - 1, &number.digits[1]);
    // The digits and the point fill indexes 0 to 18 and the "e" is at 19, which puts the sign at
    // 20. from_chars accepts a minus but no plus, hence the step over it.
    const char* sign = &text[SignificantDigits + 2];
    std::from_chars(*sign == '+' ? sign + 1 : sign, end, number.exponent);
    return number;
}

std::string ExponentForm(const Scientific& number) {
    std::string text(number.digits.begin(), number.digits.end());
    const std::string exponent = std::to_string(number.exponent);
    // The fixed plus sign relies on RealToText calling this for large exponents only. The exponent
    // is padded to four digits: 40 becomes "E+0040".
    return text.insert(1, 1, '.') + "E+" + std::string(4 - exponent.size(), '0') + exponent;
}

// The carry runs left through the nines and over the point. If no other digit stops it, a new one
// goes in front: "9.999999" becomes "10.000000".
void AddOneToLastDigit(std::string& text) {
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
        if (*digit == '9') {
            *digit = '0';
        } else if (*digit != '.') {
            ++*digit;
            return;
        }
    }
    text.insert(text.begin(), '1');
}

std::string FixedForm(const Scientific& number) {
    std::string text;
    // Starting no lower than power 0 gives numbers below 1 their leading zero.
    for (int power = std::max(number.exponent, 0); power >= -Decimals; --power) {
        text += number.At(power);
        if (power == 0)
            text += '.';
    }
    // The seventh decimal alone decides whether to round up.
    if (number.At(-Decimals - 1) >= '5')
        AddOneToLastDigit(text);
    return text;
}

// Gives what FixedForm would in a fraction of the time, for a small magnitude that is not close
// enough to a half millionth for the error of one multiplication to matter.
std::optional<std::string> QuickFixedForm(double magnitude) {
    const double millionths = magnitude * 1e6;
    // Below this limit the cast fits 64 bits, and neighbouring doubles are still only about 0.0001
    // apart, fine enough for the test of the rest.
    if (millionths >= 1e12)
        return std::nullopt;
    auto rounded = static_cast<std::int64_t>(millionths);
    const double rest = millionths - static_cast<double>(rounded);
    if (std::abs(rest - 0.5) < 0.001)
        return std::nullopt;
    if (rest > 0.5)
        ++rounded;

    // The zeros are overwritten from the right. For 3000042 the text starts as "3.000000", then 2
    // and 4 replace the last two zeros, giving "3.000042".
    std::string text = std::to_string(rounded / 1'000'000) + ".000000";
    auto digit = text.rbegin();
    for (auto decimals = rounded % 1'000'000; decimals > 0; decimals /= 10)
        *digit++ = static_cast<char>('0' + decimals % 10);
    return text;
}

// Each Take function removes from the front of the text what it has read.
bool Take(std::string_view& text, char character) {
    const bool found = text.starts_with(character);
    if (found)
        text.remove_prefix(1);
    return found;
}

int TakeSign(std::string_view& text) {
    if (Take(text, '-'))
        return -1;
    Take(text, '+');
    return 1;
}

// Appends the digits to the number and says how many there were.
int TakeDigits(std::string_view& text, long double& number) {
    int count = 0;
    // Continues from the number passed in, so a second call can append the decimals to the whole
    // part.
    for (; !text.empty() && text[0] >= '0' && text[0] <= '9'; text.remove_prefix(1), ++count)
        number = number * 10 + (text[0] - '0');
    return count;
}

// 0 where the text has no exponent, nothing where it has a bad one.
std::optional<int> TakeExponent(std::string_view& text) {
    if (!Take(text, 'E') && !Take(text, 'e'))
        return 0;
    const int sign = TakeSign(text);
    long double exponent = 0;
    if (TakeDigits(text, exponent) == 0 || exponent > LargestExponent)
        return std::nullopt;
    return sign * static_cast<int>(exponent);
}

long double PowerOfTen(int exponent) {
    // The table spares the common case, text with up to six decimals, a call of pow. The exponent
    // must not be negative; TextToReal turns the sign round before it asks.
    static constexpr std::array<long double, Decimals + 1> usual{1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    return exponent <= Decimals ? usual[exponent] : std::pow(10.0L, exponent);
}

} // namespace

std::string RealToText(double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // The sign bit survives rounding to nothing: -0.0000001 is written as "-0.000000".
    if (std::optional<std::string> text = QuickFixedForm(std::abs(value)))
        return std::signbit(value) ? '-' + *text : std::move(*text);
    const Scientific number = ToScientific(std::abs(value));
    if (number.exponent >= FirstExponentForm)
        return (value < 0 ? '-' : ' ') + ExponentForm(number);
    return std::signbit(value) ? '-' + FixedForm(number) : FixedForm(number);
}

double TextToReal(std::string_view text) {
    while (Take(text, ' ')) {
    }
    const int sign = TakeSign(text);
    long double digits = 0;
    const int wholeDigits = TakeDigits(text, digits);
    const bool point = Take(text, '.');
    const int decimals = TakeDigits(text, digits);
    const std::optional<int> exponent = TakeExponent(text);
    // ".5" passes because of its point, while "E5" and "5x" give 0.
    if ((wholeDigits == 0 && !point) || !exponent || !text.empty())
        return 0;

    // "12.5E1" gives the digits 125, one decimal and exponent 1, so the scale is 0 and the value
    // 125.
    const int scale = *exponent - decimals;
    // A negative scale divides by a positive power, because 10 to the 6 is exact in binary and 10
    // to the -6 is not.
    const long double value = scale < 0 ? digits / PowerOfTen(-scale) : digits * PowerOfTen(scale);
    return std::isfinite(value) ? sign * static_cast<double>(value) : 0;
}

// Zero is the one value that RealToText can write in two ways, so both forms have to match each
// other.
bool Tied(std::string_view a, std::string_view b) {
    const auto isZero = [](std::string_view text) {
        return text == "0.000000" || text == "-0.000000";
    };
    return a == b || (isZero(a) && isZero(b));
}
