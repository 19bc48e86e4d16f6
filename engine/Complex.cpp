#include "Complex.h"
#include "ComplexHyperbolic.h"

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

ComplexCoshSinh complexCoshSinh(Complex z) {
    const double coshX = std::cosh(z.real());
    const double sinhX = std::sinh(z.real());
    const double cosY = std::cos(z.imag());
    const double sinY = std::sin(z.imag());
    return {{coshX * cosY, sinhX * sinY}, {sinhX * cosY, coshX * sinY}};
}

Complex complexCosh(Complex z) {
    return complexCoshSinh(z).cosh;
}

Complex complexSinh(Complex z) {
    return complexCoshSinh(z).sinh;
}

} // namespace korvelun
