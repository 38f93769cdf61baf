/*
 * Guards floating-point functions so that a bad operand or result becomes a RuntimeError. Operands
 * mostly pass through checked first, then come tests for the function's own domain, and checked is
 * applied again where a finite operand can still overflow.
 */
#include "platform/RuntimeError.h"

#include <cmath>

namespace plat {

namespace {
const char* describe(RuntimeError::Number n)
{
    switch (n) {
    case RuntimeError::InvalidCall: return "Invalid procedure call or argument";
    case RuntimeError::Overflow: return "Overflow";
    case RuntimeError::DivisionByZero: return "Division by zero";
    }
    return "Run-time error";
}
}  // namespace

RuntimeError::RuntimeError(Number n) : std::runtime_error(describe(n)), number_(n) {}

double checked(double x)
{
    // NaN is reported as InvalidCall, an infinity of either sign as Overflow.
    if (!std::isfinite(x))
        throw RuntimeError(std::isnan(x) ? RuntimeError::InvalidCall : RuntimeError::Overflow);
    return x;
}

double checkedDiv(double numerator, double denominator)
{
    // Tested before the numerator, so 0/0 is DivisionByZero and not the InvalidCall that its NaN
    // would give.
    if (denominator == 0.0 || std::isnan(denominator))
        throw RuntimeError(RuntimeError::DivisionByZero);
    return checked(checked(numerator) / denominator);
}

double checkedSqrt(double x)
{
    if (checked(x) < 0.0)
        throw RuntimeError(RuntimeError::InvalidCall);
    return std::sqrt(x);
}

double checkedLog(double x)
{
    if (checked(x) <= 0.0)
        throw RuntimeError(RuntimeError::InvalidCall);
    return std::log(x);
}

double checkedExp(double x)
{
    // A finite operand can still overflow: exp(710) exceeds the double range.
    return checked(std::exp(checked(x)));
}

double checkedPow(double base, double exponent)
{
    checked(base);
    checked(exponent);
    // A negative base needs a whole exponent: (-8)^3 passes, (-8)^0.5 does not.
    if (base < 0.0 && exponent != std::floor(exponent))
        throw RuntimeError(RuntimeError::InvalidCall);
    // Otherwise pow would return infinity and 0^-1 would be reported as Overflow.
    if (base == 0.0 && exponent < 0.0)
        throw RuntimeError(RuntimeError::DivisionByZero);
    return checked(std::pow(base, exponent));
}

double checkedAtan(double x)
{
    return std::atan(checked(x));
}

}  // namespace plat
