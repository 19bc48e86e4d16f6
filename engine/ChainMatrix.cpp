#include "ChainMatrix.h"

namespace korvelun {

ChainMatrix operator*(const ChainMatrix& m, const ChainMatrix& l) {
    ChainMatrix p;
    p.a = complexMultiply(m.a, l.a) + complexMultiply(m.b, l.c);
    p.b = complexMultiply(m.a, l.b) + complexMultiply(m.b, l.d);
    p.c = complexMultiply(m.c, l.a) + complexMultiply(m.d, l.c);
    p.d = complexMultiply(m.c, l.b) + complexMultiply(m.d, l.d);
    return p;
}

} // namespace korvelun
