/*
 * Checks how numbers and dates become text and text becomes numbers under a locale with a decimal
 * point and one with a decimal comma, and that arithmetic without a finite result throws. The
 * formatting and reading tests run tables of cases, switching the process-wide current locale
 * through a scope object that puts the old one back. Plain number text is checked under the comma
 * locale to show that it keeps the point.
 */
#include "platform/RuntimeError.h"
#include "platform/locale/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace plat;

namespace {

class LocaleScope {
public:
    // The current locale is saved in the initialiser, before the body replaces it. The destructor
    // restores it also when a test leaves early, so a locale does not leak into the next test.
    explicit LocaleScope(const LocaleInfo& l) : saved_(currentLocale()) { setCurrentLocale(l); }
    ~LocaleScope() { setCurrentLocale(saved_); }

private:
    LocaleInfo saved_;
};

struct FormatCase {
    double value;
    const char* pattern;
    const char* point;
    const char* comma;
};

}  // namespace

TEST(Format, PatternsUnderPointAndCommaLocales)
{
    // Halves go away from zero: 2100.5 gives 2101 and -3.5 gives -4. They are judged on the
    // decimal digits, so 0.575 becomes 0.58 though its binary value lies just below the half. A
    // result of zero loses its sign, and # writes no digit for it: 0.4 under ###### is empty,
    // while 0 under ####.00 is .00.
    const FormatCase cases[] = {
        {0.575, "Fixed", "0.58", "0,58"},   // 0.57499999999999996 in binary
        {2.445, "Fixed", "2.45", "2,45"},
        {0, "Fixed", "0.00", "0,00"},
        {-12, "Fixed", "-12.00", "-12,00"},
        {-0.001, "Fixed", "0.00", "0,00"},
        {1234567.891, "Fixed", "1234567.89", "1234567,89"},
        {0.995, "Fixed", "1.00", "1,00"},
        {0.5, "Percent", "50.00%", "50,00%"},
        {0.12345, "Percent", "12.35%", "12,35%"},
        {2100.5, "######", "2101", "2101"},
        {2101.5, "######", "2102", "2102"},
        {0.4, "######", "", ""},
        {0, "#####", "", ""},
        {-3.5, "#####", "-4", "-4"},
        {14447.2, "#####", "14447", "14447"},
        {0.5, "###.00", ".50", ",50"},
        {12.345, "###.00", "12.35", "12,35"},
        {0, "####.00", ".00", ",00"},
        {1500.125, "####.00", "1500.13", "1500,13"},
        {0.5, "0.00", "0.50", "0,50"},
        {1431.87, "###### mm", "1432 mm", "1432 mm"},
    };
    for (const auto& c : cases) {
        {
            LocaleScope scope(pointLocale());
            EXPECT_EQ(format(c.value, c.pattern), c.point) << c.value << " " << c.pattern;
        }
        {
            LocaleScope scope(commaLocale());
            EXPECT_EQ(format(c.value, c.pattern), c.comma) << c.value << " " << c.pattern;
        }
    }
}

TEST(Format, StrictNumberReading)
{
    struct Case {
        const char* text;
        bool point, comma;
        double value;
    };
    // Blanks at the ends are ignored, but blanks or separators between groups of digits, exponents
    // and trailing letters are refused in both locales. The value of a refused text is a filler
    // that is not compared.
    const Case cases[] = {
        {"1.5", true, false, 1.5}, {"1,5", false, true, 1.5}, {"  42 ", true, true, 42},
        {"-0.25", true, false, -0.25}, {"+3", true, true, 3}, {".5", true, false, 0.5},
        {"7.", true, false, 7}, {"", false, false, 0}, {"   ", false, false, 0},
        {"1e3", false, false, 0}, {"1 000", false, false, 0}, {"1.2.3", false, false, 0},
        {"abc", false, false, 0}, {"-", false, false, 0}, {"1,000.5", false, false, 0},
        {"12a", false, false, 0},
    };
    for (const auto& c : cases) {
        {
            LocaleScope scope(pointLocale());
            auto v = parseNumber(c.text);
            EXPECT_EQ(v.has_value(), c.point) << "'" << c.text << "' point";
            // EXPECT goes on after a failure, so the optional is read only when it holds a number.
            if (v && c.point) {
                EXPECT_DOUBLE_EQ(*v, c.value);
            }
        }
        {
            LocaleScope scope(commaLocale());
            auto v = parseNumber(c.text);
            EXPECT_EQ(v.has_value(), c.comma) << "'" << c.text << "' comma";
            if (v && c.comma) {
                EXPECT_DOUBLE_EQ(*v, c.value);
            }
        }
    }
}

TEST(Format, PlainNumberTextIgnoresLocale)
{
    LocaleScope scope(commaLocale());
    EXPECT_EQ(numberText(1.7), " 1.7");
    EXPECT_EQ(numberText(100), " 100");
    EXPECT_EQ(numberText(0.5), " 0.5");
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(-2.25), "-2.25");
    // The sum is 0.30000000000000004 in binary; at 15 significant digits the tail disappears. The
    // leading blank stands where a minus sign would.
    EXPECT_EQ(numberText(0.1 + 0.2), " 0.3");
}

TEST(Format, PlainNumberTextWritesUpTo15DigitsInFull)
{
    // The exponent form starts where the whole part needs a sixteenth digit: 999999999999999 is
    // written in full, 1e15 is not. The mantissa is then rounded to 15 digits, so ...123456 ends
    // in ...12346.
    const std::pair<double, const char*> cases[] = {
        {100000, " 100000"},
        {200000, " 200000"},
        {1000000, " 1000000"},
        {12000000, " 12000000"},
        {-100000, "-100000"},
        {100000.5, " 100000.5"},
        {999999999999999, " 999999999999999"},
        {1e15, " 1E+15"},
        {1234567890123456, " 1.23456789012346E+15"},
        {2.5e20, " 2.5E+20"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(numberText(value), text) << text;
}

TEST(Format, WholeNumberRounding)
{
    // Ties go to the even neighbour here, unlike in format, where 2100.5 goes up to 2101.
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(2.6), 3);
    EXPECT_EQ(intFloor(2.9), 2);
    EXPECT_EQ(intFloor(-2.1), -3);
    // Rounding comes before the range check: 32767.4 rounds into the 16-bit range, 32768 is one
    // past its end.
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_THROW(toInt16(32768), RuntimeError);
}

TEST(Format, DatesAndTimesFollowTheLocale)
{
    std::tm when{};
    // std::tm counts years from 1900 and months from 0, so this is 21 December 2026.
    when.tm_year = 126;
    when.tm_mon = 11;
    when.tm_mday = 21;
    when.tm_hour = 16;
    when.tm_min = 5;
    when.tm_sec = 9;
    LocaleScope scope(commaLocale());
    EXPECT_EQ(formatShortDate(when), "21.12.2026");
    EXPECT_EQ(formatTimeOfDay(when), "16:05:09");
    // Replaces the locale inside the scope, which still restores the one saved before it.
    setCurrentLocale(pointLocale());
    EXPECT_EQ(formatShortDate(when), "12/21/2026");
}

TEST(RuntimeErrors, CheckedArithmeticThrowsInsteadOfNaN)
{
    EXPECT_THROW(checkedDiv(1, 0), RuntimeError);
    EXPECT_THROW(checkedSqrt(-1e-9), RuntimeError);
    EXPECT_THROW(checkedLog(0), RuntimeError);
    // e to the 1000 overflows a double, whose limit is near e to the 709.
    EXPECT_THROW(checkedExp(1000), RuntimeError);
    // A negative base with a fractional exponent has no real result; std::pow would give NaN.
    EXPECT_THROW(checkedPow(-8, 1.0 / 3), RuntimeError);
    EXPECT_THROW(checked(std::numeric_limits<double>::infinity()), RuntimeError);
    try {
        checkedDiv(2, 0);
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), RuntimeError::DivisionByZero);
    }
    EXPECT_DOUBLE_EQ(checkedPow(8, 2), 64);
    EXPECT_DOUBLE_EQ(checkedSqrt(2.25), 1.5);
}
