/*
 * Turns numbers, dates and times into text and back, and provides the rounding that goes with it.
 * The format functions take a value to 15 decimal digits with toDecimal, round those digits as
 * text in roundDecimal, and then add sign, padding and separator. They share one current locale,
 * which setCurrentLocale replaces for all later calls. parseNumber reads that locale's separator
 * too, while numberText writes a period whatever the locale.
 */
#include "platform/locale/Format.h"

#include "platform/RuntimeError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <langinfo.h>
#include <locale.h>
#include <string>

namespace plat {

namespace {

LocaleInfo& locale()
{
    // Read from the system on first use, then kept; the reference returned lets setCurrentLocale
    // overwrite it.
    static LocaleInfo current = systemLocale();
    return current;
}

// A value as 15 significant decimal digits: value = 0.d1d2...d15 x 10^exp10.
struct Decimal {
    bool negative = false;
    std::string digits;   // 15 digits, or empty for zero
    int exp10 = 0;        // digits before the decimal point
};

// Example: 1234.5 prints as 1.23450000000000e+03, which gives the digits 123450000000000 and exp10
// = 4. Zero, infinities and NaN come back without digits, and roundDecimal treats that as zero.
Decimal toDecimal(double value)
{
    Decimal d;
    if (value == 0.0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                             std::chars_format::scientific, 14);
    std::string s(buf.data(), res.ptr);   // d.dddddddddddddde+XX
    auto e = s.find('e');
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    int exponent = 0;
    // from_chars does not accept a leading plus, so it is skipped; a minus is left for it to read.
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    d.exp10 = exponent + 1;
    return d;
}

// Rounds half away from zero to the given number of decimals; returns the
// integer digits (possibly empty) and exactly `decimals` fraction digits.
void roundDecimal(const Decimal& d, int decimals, std::string& intPart, std::string& fracPart)
{
    intPart.clear();
    fracPart.assign(decimals, '0');
    if (d.digits.empty())
        return;
    // Example: 0.575 with 2 decimals has exp10 = 0, so keep is 2; "57" is kept, the next digit 5
    // rounds it up, and the result is "58".
    const int keep = d.exp10 + decimals;   // digits of d.digits kept
    // Below zero, the value is under a tenth of the last decimal place and rounds to nothing. At
    // exactly zero the first digit still decides: 0.005 with 2 decimals becomes 0.01.
    if (keep < 0)
        return;
    std::string kept;
    if (keep >= static_cast<int>(d.digits.size())) {
        kept = d.digits + std::string(keep - d.digits.size(), '0');
    } else {
        kept = d.digits.substr(0, keep);
        if (d.digits[keep] >= '5') {
            // Carries through trailing nines. 9.995 with 2 decimals keeps "999", which turns to
            // "000" and gets a leading 1: "1000", that is 10.00.
            int i = keep - 1;
            while (i >= 0 && kept[i] == '9') {
                kept[i] = '0';
                --i;
            }
            if (i >= 0)
                ++kept[i];
            else
                kept.insert(kept.begin(), '1');
        }
    }
    // kept now holds the rounded value times 10^decimals, as digits.
    if (static_cast<int>(kept.size()) < decimals)
        kept.insert(0, decimals - kept.size(), '0');
    intPart = kept.substr(0, kept.size() - decimals);
    fracPart = kept.substr(kept.size() - decimals);
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
}

std::string formatDigits(double value, int minIntDigits, int decimals, std::string_view suffix)
{
    std::string intPart, fracPart;
    roundDecimal(toDecimal(value), decimals, intPart, fracPart);
    // Judged after rounding, so that -0.001 with two decimals gives "0.00" and not "-0.00".
    const bool zero = intPart.empty() && fracPart.find_first_not_of('0') == std::string::npos;
    // With a minimum of 0 an empty integer part stays empty: 0.5 by "###.00" gives ".50", and 0 by
    // "######" gives an empty text.
    if (static_cast<int>(intPart.size()) < minIntDigits)
        intPart.insert(0, minIntDigits - intPart.size(), '0');
    std::string out;
    if (value < 0 && !zero)
        out += '-';
    out += intPart;
    if (decimals > 0) {
        out += locale().decimal;
        out += fracPart;
    }
    out += suffix;
    return out;
}

std::string strftimeText(const std::string& pattern, const std::tm& when)
{
    std::array<char, 128> buf{};
    // strftime returns 0 when the result does not fit the buffer, so the text is then empty.
    size_t n = std::strftime(buf.data(), buf.size(), pattern.c_str(), &when);
    return std::string(buf.data(), n);
}

std::string fromLangInfo(nl_item item, locale_t loc, const char* fallback)
{
    const char* s = loc ? nl_langinfo_l(item, loc) : nullptr;
    return (s && *s) ? std::string(s) : std::string(fallback);
}

}  // namespace

const LocaleInfo& currentLocale() { return locale(); }

void setCurrentLocale(const LocaleInfo& info) { locale() = info; }

LocaleInfo systemLocale()
{
    LocaleInfo info;
    // The empty name selects the locale from the user's environment. The object is separate, so
    // the locale of the process itself stays unchanged.
    locale_t loc = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", static_cast<locale_t>(0));
    if (!loc)
        return info;
    info.decimal = fromLangInfo(RADIXCHAR, loc, ".");
    info.shortDate = fromLangInfo(D_FMT, loc, "%m/%d/%Y");
    info.timeOfDay = fromLangInfo(T_FMT, loc, "%H:%M:%S");
    // The texts must be copied into info before this, as they may belong to the locale object.
    freelocale(loc);
    return info;
}

LocaleInfo pointLocale() { return LocaleInfo{".", "%m/%d/%Y", "%H:%M:%S"}; }

LocaleInfo commaLocale() { return LocaleInfo{",", "%d.%m.%Y", "%H:%M:%S"}; }

std::optional<double> parseNumber(std::string_view text)
{
    const std::string& sep = locale().decimal;
    size_t i = 0, n = text.size();
    auto blank = [&](size_t k) { return text[k] == ' ' || text[k] == '\t'; };
    while (i < n && blank(i))
        ++i;
    while (n > i && blank(n - 1))
        --n;
    // Collects the number in the form from_chars reads, with a period for the locale's separator.
    // With a comma locale, "-,5" becomes "-.5" and then "-0.5", and "5," becomes "5".
    std::string plain;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            plain += '-';
        ++i;
    }
    size_t digits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        plain += text[i++];
        ++digits;
    }
    if (i < n && text.substr(i, sep.size()) == sep) {
        i += sep.size();
        plain += '.';
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            plain += text[i++];
            ++digits;
        }
    }
    // Anything left over makes the text invalid, so exponents ("1e5") and grouping marks are
    // refused, as is a lone sign or separator.
    if (i != n || digits == 0)
        return std::nullopt;
    if (plain.back() == '.')
        plain.pop_back();
    const char* first = plain.data();
    if (*first == '-' && plain.size() > 1 && plain[1] == '.')
        plain.insert(1, "0");
    else if (*first == '.')
        plain.insert(0, "0");
    double value = 0;
    auto res = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Also refuses a number too large for a double.
    if (res.ec != std::errc() || res.ptr != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

bool isNumber(std::string_view text) { return parseNumber(text).has_value(); }

std::string formatFixed(double value) { return formatDigits(value, 1, 2, ""); }

std::string formatPercent(double value)
{
    Decimal d = toDecimal(value);
    // Moving the decimal point multiplies by 100 without a binary rounding error: 0.12345 keeps
    // its digits and becomes 12.345, then "12.35%".
    if (!d.digits.empty())
        d.exp10 += 2;
    std::string intPart, fracPart;
    roundDecimal(d, 2, intPart, fracPart);
    const bool zero = intPart.empty() && fracPart == "00";
    if (intPart.empty())
        intPart = "0";
    return std::string(value < 0 && !zero ? "-" : "") + intPart + locale().decimal + fracPart + "%";
}

std::string format(double value, std::string_view pattern)
{
    if (pattern == "Fixed")
        return formatFixed(value);
    if (pattern == "Percent")
        return formatPercent(value);
    // A digit pattern: '#' and '0' before an optional '.', digits after it, then a literal suffix.
    size_t i = 0;
    int minInt = 0;
    while (i < pattern.size() && (pattern[i] == '#' || pattern[i] == '0')) {
        if (pattern[i] == '0')
            ++minInt;
        ++i;
    }
    int decimals = 0;
    if (i < pattern.size() && pattern[i] == '.') {
        ++i;
        // After the point '#' counts like '0': "#.##" always prints two decimals.
        while (i < pattern.size() && (pattern[i] == '#' || pattern[i] == '0')) {
            ++decimals;
            ++i;
        }
    }
    // The rest of the pattern is added as it stands: 12.5 by "###### mm" gives "13 mm".
    return formatDigits(value, minInt, decimals, pattern.substr(i));
}

std::string formatShortDate(const std::tm& when) { return strftimeText(locale().shortDate, when); }

std::string formatTimeOfDay(const std::tm& when) { return strftimeText(locale().timeOfDay, when); }

std::string numberText(double value)
{
    // More than 15 significant digits is binary noise: show 15, as the platform does.
    double v = std::fabs(value);
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    // Counts the digits of the shortest exact form from the first non-zero one on;
    // 0.30000000000000004 has 17, so it is rounded and shown as " 0.3".
    size_t significant = 0;
    bool started = false;
    for (const char* c = buf.data(); c != res.ptr && *c != 'e'; ++c) {
        if (*c >= '1' && *c <= '9')
            started = true;
        if (started && *c >= '0' && *c <= '9')
            ++significant;
    }
    // Must come before the size test below, since rounding can lift a value to 1e15:
    // 999999999999999.9 is shown as " 1E+15".
    if (significant > 15)
        v = roundTo15Digits(v);
    // Plain digits up to 15 before the point (100000 is " 100000", not " 1E+05"),
    // the exponent form beyond them; below 1 the shorter of the two.
    if (v >= 1e15)
        res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific);
    else if (v >= 1)
        res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
    else
        res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    std::string s(buf.data(), res.ptr);
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    return (value < 0 ? "-" : " ") + s;
}

double roundHalfEven(double value)
{
    double r = std::nearbyint(value);   // the default rounding mode: to nearest, ties to even
    // Turns a negative zero, as from -0.4, into a plain one.
    return r == 0.0 ? 0.0 : r;
}

double intFloor(double value) { return std::floor(value); }

short toInt16(double value)
{
    // The range is tested after rounding: 32767.4 fits, but 32767.5 goes to the even 32768 and
    // overflows.
    double r = roundHalfEven(checked(value));
    if (r < -32768.0 || r > 32767.0)
        throw RuntimeError(RuntimeError::Overflow);
    return static_cast<short>(r);
}

short nearestInt16(double value)
{
    const double r = roundHalfEven(checked(value));
    // The clamp must precede the cast, because converting an out-of-range double to short is
    // undefined.
    return static_cast<short>(std::clamp(r, -32768.0, 32767.0));
}

double roundTo15Digits(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return value;
    std::array<char, 64> buf{};
    // One digit before the point and 14 after it make 15; reading them back gives the double
    // nearest to that decimal.
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 14);
    double out = 0;
    std::from_chars(buf.data(), res.ptr, out);
    return out;
}

std::string trim(std::string_view text)
{
    // Only the space character is removed; tabs stay, although parseNumber skips them.
    size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return std::string();
    size_t e = text.find_last_not_of(' ');
    return std::string(text.substr(b, e - b + 1));
}

}  // namespace plat
