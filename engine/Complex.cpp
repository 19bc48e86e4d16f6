#include "Complex.h"

#include <cmath>
#include <limits>

namespace korvelun {

namespace {

Complex notANumber() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};
}

} // namespace

Complex complexMultiply(Complex lhs, Complex rhs) {
    const double a = lhs.real();
    const double b = lhs.imag();
    const double u = rhs.real();
    const double v = rhs.imag();
    return {a * u - b * v, a * v + b * u};
}

Complex complexDivide(Complex dividend, Complex divisor) {
    const double a = dividend.real();
    const double b = dividend.imag();
    const double u = divisor.real();
    const double v = divisor.imag();
    if (std::isnan(u) || std::isnan(v)) {
        return notANumber();
    }
    // Scaling by the larger part of the divisor keeps r within [-1, 1].
    if (std::fabs(v) < std::fabs(u)) {
        const double r = v / u;
        const double s = u + r * v;
        if (std::isnan(s) || s == 0.0) {
            return notANumber();
        }
        return {(a + b * r) / s, (b - a * r) / s};
    }
    if (v == 0.0) {
        return notANumber();
    }
    const double r = u / v;
    const double s = v + r * u;
    if (std::isnan(s) || s == 0.0) {
        return notANumber();
    }
    return {(a * r + b) / s, (b * r - a) / s};
}

Complex complexCosh(Complex z) {
    const double x = z.real();
    const double y = z.imag();
    return {std::cosh(x) * std::cos(y), std::sinh(x) * std::sin(y)};
}

Complex complexSinh(Complex z) {
    const double x = z.real();
    const double y = z.imag();
    return {std::sinh(x) * std::cos(y), std::cosh(x) * std::sin(y)};
}

} // namespace korvelun
