#pragma once

#include <complex>

namespace korvelun {

using Complex = std::complex<double>;

// Arithmetic with the wall engine's own rules; std::complex is storage only,
// since its operators may recover infinities where the engine wants NaN.
Complex complexMultiply(Complex lhs, Complex rhs);
// Scaled (Smith) division; a zero or NaN divisor gives NaN + jNaN.
Complex complexDivide(Complex dividend, Complex divisor);
Complex complexCosh(Complex z);
Complex complexSinh(Complex z);

} // namespace korvelun
