// Checks the sum time constants of many generated walls against the slope of
// the chain matrix at s = 0, worked out here from first-order layer matrices.
#include "WallBuildup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace korvelun {
namespace {

// A value at s = 0 and its first derivative in s (1/h).
struct FirstOrder {
    double value;
    double slope;
};

FirstOrder operator+(FirstOrder x, FirstOrder y) {
    return {x.value + y.value, x.slope + y.slope};
}
FirstOrder operator*(FirstOrder x, FirstOrder y) {
    return {x.value * y.value, x.slope * y.value + x.value * y.slope};
}

struct Matrix {
    FirstOrder a, b, c, d;
};

Matrix operator*(const Matrix& m, const Matrix& l) {
    return {m.a * l.a + m.b * l.c, m.a * l.b + m.b * l.d, m.c * l.a + m.d * l.c,
            m.c * l.b + m.d * l.d};
}

Matrix surface(double r) {
    return {{1.0, 0.0}, {r, 0.0}, {0.0, 0.0}, {1.0, 0.0}};
}

// R = d/lambda, C = rho c d / 3600 in Wh/(m2K); cosh and sinh to first order.
Matrix layer(const LayerRecord& l) {
    const double r = l.thickness / l.conductivity;
    const double c = l.density * l.specificHeat * l.thickness / 3600.0;
    return {{1.0, r * c / 2.0}, {r, r * r * c / 6.0}, {0.0, c}, {1.0, r * c / 2.0}};
}

struct Expected {
    double outside;
    double inside;
};

Expected firstOrderTimeConstants(const WallBuildup& wall) {
    Matrix m = surface(wall.rse);
    for (const LayerRecord& l : wall.layers) {
        m = m * layer(l);
    }
    m = m * surface(wall.rsi);
    const double total = m.b.value;
    const double rsi = wall.rsi;
    return {m.b.slope / total, rsi * (m.a.slope * total - m.b.slope) / (total * (total - rsi))};
}

// Small deterministic generator (splitmix64), the same walls on every run.
class Generator {
public:
    double uniform(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53;
    }
    int between(int lo, int hi) { return lo + static_cast<int>(next() % (hi - lo + 1)); }

private:
    std::uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_ = 20240611;
};

WallBuildup generatedWall(Generator& g) {
    WallBuildup wall;
    wall.rse = 0.04;
    wall.rsi = g.between(0, 1) == 0 ? 0.13 : 0.25;
    wall.hse = 1.0 / wall.rse;
    wall.hsi = 1.0 / wall.rsi;
    const int count = g.between(1, 8);
    for (int i = 0; i < count; ++i) {
        LayerRecord l;
        l.thickness = g.uniform(10.0, 300.0) / 1000.0;
        l.conductivity = g.uniform(0.03, 2.5);
        l.density = g.uniform(10.0, 2500.0);
        l.specificHeat = g.uniform(800.0, 2000.0);
        wall.layers.push_back(l);
    }
    return wall;
}

TEST(SumTimeConstantFirstOrder, GeneratedWallsAgreeWithTheSlopeAtZero) {
    Generator g;
    for (int n = 0; n < 200; ++n) {
        const WallBuildup wall = generatedWall(g);
        const Expected expected = firstOrderTimeConstants(wall);
        SCOPED_TRACE(testing::Message()
                     << "wall " << n << " with " << wall.layers.size() << " layers");
        const double outside = wall.sumTimeConstant(TransferFunction::OutsideAirToInsideSurface);
        const double inside = wall.sumTimeConstant(TransferFunction::InsideAirToInsideSurface);
        EXPECT_NEAR(outside, std::fabs(expected.outside), 1e-4 * std::fabs(expected.outside));
        EXPECT_NEAR(inside, std::fabs(expected.inside), 1e-4 * std::fabs(expected.inside));
    }
}

} // namespace
} // namespace korvelun
