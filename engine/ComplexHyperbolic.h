#pragma once

#include "Complex.h"

namespace korvelun {

struct ComplexCoshSinh {
    Complex cosh;
    Complex sinh;
};

// cosh z and sinh z from one set of real function values; each layer of a
// wall needs both for the same argument.
ComplexCoshSinh complexCoshSinh(Complex z);

} // namespace korvelun
