#pragma once
// Run-time errors of arithmetic: the conditions on which the program stops a
// calculation (division by zero, square root or logarithm of a negative number,
// overflow). Checked helpers throw RuntimeError; each command catches it as its
// own rules say, so no NaN or infinity ever reaches a window, a file or paper.
#include <stdexcept>
#include <string>

namespace plat {

class RuntimeError : public std::runtime_error {
public:
    enum Number { InvalidCall = 5, Overflow = 6, DivisionByZero = 11 };
    explicit RuntimeError(Number n);
    Number number() const { return number_; }

private:
    Number number_;
};

// Checked arithmetic. Each throws RuntimeError where the result would not be a finite number.
double checkedDiv(double numerator, double denominator);   // DivisionByZero, Overflow
double checkedSqrt(double x);                              // InvalidCall for x < 0
double checkedLog(double x);                               // InvalidCall for x <= 0
double checkedExp(double x);                               // Overflow
double checkedPow(double base, double exponent);           // InvalidCall, Overflow
double checkedAtan(double x);
// The value itself, or Overflow when it is not finite (the result of + - *).
double checked(double x);

}  // namespace plat
