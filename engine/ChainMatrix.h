#pragma once

#include "Complex.h"

namespace korvelun {

// [[A, B], [C, D]]: theta1 = A theta2 + B q2, q1 = C theta2 + D q2.
struct ChainMatrix {
    Complex a{1.0, 0.0};
    Complex b{0.0, 0.0};
    Complex c{0.0, 0.0};
    Complex d{1.0, 0.0};

    static ChainMatrix identity() { return {}; }
    static ChainMatrix resistance(double r) {
        return {{1.0, 0.0}, {r, 0.0}, {0.0, 0.0}, {1.0, 0.0}};
    }
};

// Ordinary row-by-column product; the order outside -> inside matters.
ChainMatrix operator*(const ChainMatrix& m, const ChainMatrix& l);

} // namespace korvelun
