// The maths functions the program calls, on doubles, angles in radians.
#pragma once

#include <cmath>

inline double Abs(double x) { return std::fabs(x); }
inline double Sqrt(double x) { return std::sqrt(x); }
// A square is the product, rounded once: the C library's pow can miss it by a
// unit in the last place, and which of the two an optimiser picks differs
// between builds, so the same entries could give different t.
inline double RuntimePow(double base, double exponent) {
    return exponent == 2 ? base * base : std::pow(base, exponent);
}
inline double ATan(double x) { return std::atan(x); }
inline double Sin(double x) { return std::sin(x); }
inline double Cos(double x) { return std::cos(x); }
inline double Floor(double x) { return std::floor(x); }
