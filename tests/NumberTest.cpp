/*
 * Pins down how numbers become text, how text becomes numbers and which arithmetic is a fault.
 * Three tests run tables of cases through RealToText and TextToReal; the last expects exceptions
 * where plain double arithmetic would quietly give an infinity or a NaN. The tests share no state.
 */
#include "common/CheckedMath.h"
#include "common/NumberText.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(Numbers, AreWrittenWithSixDecimalsRoundedHalfUp) {
    // 1/128 is exactly 0.0078125, a true tie, and gives 0.007813 where rounding to even would give
    // 0.007812. After eighteen significant digits zeros follow, as 1e35 shows. 1e36 takes the
    // exponent form, with a blank where -1e300 has its minus.
    const std::pair<double, const char*> cases[] = {
        {0, "0.000000"},
        {2.0 / 3, "0.666667"},
        {1.0 / 3, "0.333333"},
        {-2.25, "-2.250000"},
        {1.0 / 128, "0.007813"},
        {-1.0 / 128, "-0.007813"},
        {0.0000004, "0.000000"},
        {0.0000005, "0.000000"}, // The nearest double lies just below the half.
        {0.0000015, "0.000002"},
        {0.0000006, "0.000001"},
        {0.9999996, "1.000000"},
        {99.9999996, "100.000000"},
        {9999999.9999996, "10000000.000000"},
        {-0.0000001, "-0.000000"},
        {-0.0, "-0.000000"},
        {5e-324, "0.000000"},
        {1234567890123.4568, "1234567890123.456790"},
        {1e20, "100000000000000000000.000000"},
        {1e35, "99999999999999996900000000000000000.000000"},
        {1e36, " 1.00000000000000004E+0036"},
        {-1e300, "-1.00000000000000005E+0300"},
        {Infinity, "INF"},
        {-Infinity, "-INF"},
        {std::nan(""), "NAN"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(RealToText(value), text);
}

TEST(Numbers, AreReadWithAPointAndAnOptionalExponent) {
    // A value too large for a double reads as infinity, as 1E400 does. The value counts, not the
    // written exponent: -0.001E4935 is -1E4932 and is taken, while 1E4933 reads as zero in the
    // next test.
    const std::pair<const char*, double> cases[] = {
        {"  1.5", 1.5},
        {"5.", 5},
        {".5", 0.5},
        {"+7", 7},
        {"-0.333333", -0.333333},
        {"3.0000001", 3.0000001},
        {"1E3", 1000},
        {"25e-2", 0.25},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {" 1.00000000000000004E+0036", 1e36},
        {"1E400", Infinity},
        {"-0.001E4935", -Infinity},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TextToReal(text), value) << text;
    // The sign needs its own check, because -0.0 == 0.0.
    EXPECT_TRUE(std::signbit(TextToReal("-0.000000")));
}

TEST(Numbers, AnythingElseReadsAsZero) {
    // Blanks may lead but not trail, and a tab is no blank.
    for (const char* text : {"", ".", "-", "MAX", "1.5 ", "\t1", "1.2.3", "1,5", "--1", "1E", "E5",
                             "INF", "0x10", "1E4933", "1E4999", "1E-4998", "1E99999999999"})
        EXPECT_EQ(TextToReal(text), 0) << text;
}

TEST(Numbers, FaultsAreErrorsNotInfinities) {
    const auto raises = [](const char* message) {
        return testing::ThrowsMessage<FloatingPointError>(testing::StrEq(message));
    };
    EXPECT_THAT([] { Divide(1, 0); }, raises("Floating point division by zero"));
    EXPECT_THAT([] { Divide(0, 0); }, raises("Invalid floating point operation"));
    EXPECT_THAT([] { Divide(1e300, 1e-300); }, raises("Floating point overflow"));
    EXPECT_THAT([] { Multiply(Infinity, 0); }, raises("Invalid floating point operation"));
    EXPECT_THAT([] { Add(-1e308, -1e308); }, raises("Floating point overflow"));
    // An infinite operand is no fault in itself.
    EXPECT_EQ(Divide(1, Infinity), 0);
}

} // namespace
