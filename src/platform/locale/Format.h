#pragma once
// Number and date texts by the user's locale, with the rounding the program's
// texts rely on: a value is first taken to 15 significant decimal digits, then
// rounded half away from zero (0.575 in "Fixed" gives "0.58").
//
// Never format or parse numbers with printf, strtod or streams in this program:
// the process locale may use a decimal comma. These functions are the only way.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

struct LocaleInfo {
    std::string decimal = ".";              // decimal separator
    std::string shortDate = "%m/%d/%Y";     // strftime form of the short date
    std::string timeOfDay = "%H:%M:%S";     // strftime form of the time of day
};

// The locale used by every function below. At start-up it is the user's
// (LC_NUMERIC, LC_TIME); tests set a point or a comma locale.
const LocaleInfo& currentLocale();
void setCurrentLocale(const LocaleInfo& locale);
LocaleInfo systemLocale();
LocaleInfo pointLocale();   // "." and month/day/year
LocaleInfo commaLocale();   // "," and day.month.year

// Strict reading: optional blanks, an optional sign, digits, the locale's
// decimal separator, digits, optional blanks. Anything else (an empty text
// included) is not a number.
std::optional<double> parseNumber(std::string_view text);
bool isNumber(std::string_view text);

// Named formats and digit patterns.
std::string formatFixed(double value);     // "Fixed": "0.58", "-12.00"
std::string formatPercent(double value);   // "Percent": 0.5 -> "50.00%"
// Patterns: "######", "#####" (whole number, empty for 0), "###.00", "####.00"
// (".50"), "0.00", "###### mm", and the names "Fixed" and "Percent".
std::string format(double value, std::string_view pattern);
std::string formatShortDate(const std::tm& when);
std::string formatTimeOfDay(const std::tm& when);

// The plain number-to-text form: a blank before a non-negative number, a minus
// before a negative one, a period as separator, the shortest digits: " 1.7", " 100", "-0.5";
// up to 15 digits before the point in full (" 100000"), the exponent form beyond (" 1E+15").
std::string numberText(double value);

// Whole-number rounding, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);
// The greatest whole number not above the value.
double intFloor(double value);
// Rounding to a 16-bit integer, halves to even; RuntimeError(Overflow) out of range.
short toInt16(double value);
// The same, but a value beyond the 16-bit range gives the nearest end of it.
short nearestInt16(double value);

// The value taken to 15 significant decimal digits.
double roundTo15Digits(double value);

// Leading and trailing blanks removed.
std::string trim(std::string_view text);

}  // namespace plat
