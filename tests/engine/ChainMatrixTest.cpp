#include "ChainMatrix.h"
#include "TestWalls.h"
#include "WallBuildup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace korvelun {
namespace {

using test::engineWall;
using test::kRse;
using test::kRsi;

void expectSame(const ChainMatrix& m, const ChainMatrix& l) {
    EXPECT_EQ(m.a, l.a);
    EXPECT_EQ(m.b, l.b);
    EXPECT_EQ(m.c, l.c);
    EXPECT_EQ(m.d, l.d);
}

void expectNear(Complex actual, Complex expected, double tolerance) {
    EXPECT_NEAR(actual.real(), expected.real(), tolerance);
    EXPECT_NEAR(actual.imag(), expected.imag(), tolerance);
}

// Relative agreement up to rounding.
void expectClose(Complex actual, Complex expected) {
    EXPECT_LE(std::abs(actual - expected), 1e-12 * std::abs(expected))
        << actual << " vs " << expected;
}

ChainMatrix evaluate(const WallBuildup& wall, double omega) {
    ChainMatrix m;
    EXPECT_TRUE(wall.chainMatrix(omega, m));
    return m;
}

TEST(ChainMatrixProduct, IsRowByColumnAndOrderMatters) {
    const ChainMatrix m{{1.0, 1.0}, {2.0, 0.0}, {0.0, 3.0}, {4.0, -1.0}};
    const ChainMatrix l{{0.0, 1.0}, {1.0, 0.0}, {2.0, 2.0}, {1.0, 1.0}};
    const ChainMatrix p = m * l;
    EXPECT_EQ(p.a, Complex(3.0, 5.0)); // (1+j)j + 2(2+2j)
    EXPECT_EQ(p.b, Complex(3.0, 3.0)); // (1+j) + 2(1+j)
    EXPECT_EQ(p.c, Complex(7.0, 6.0)); // 3j*j + (4-j)(2+2j)
    EXPECT_EQ(p.d, Complex(5.0, 6.0)); // 3j + (4-j)(1+j)
    const ChainMatrix q = l * m;
    EXPECT_NE(q.a, p.a);
    expectSame(m * ChainMatrix::identity(), m);
    expectSame(ChainMatrix::identity() * m, m);
}

TEST(WallChainMatrix, AtZeroFrequencyIsTheResistanceSum) {
    const WallBuildup wall =
        engineWall(kRse, kRsi, {test::kInsulation120, test::kBrick240, test::kConcrete200});
    const ChainMatrix m = evaluate(wall, 0.0);
    const double sum = ((kRse + 0.12 / 0.04) + 0.24 / 0.68) + 0.2 / 2.3 + kRsi;
    expectSame(m, ChainMatrix::resistance(sum));
}

TEST(WallChainMatrix, OneBrickLayerAtTheStartFrequency) {
    const WallBuildup wall = engineWall(kRse, kRsi, {test::kBrick240});
    const ChainMatrix m = evaluate(wall, 1e-4);
    const double sum = kRse + 0.24 / 0.68 + kRsi;
    EXPECT_LT(std::fabs(m.a.real() - 1.0), 1e-5);
    EXPECT_LT(std::fabs(m.d.real() - 1.0), 1e-5);
    EXPECT_LT(std::fabs(m.b.real() - sum), 1e-5);
    for (const Complex z : {m.a, m.b, m.d}) {
        EXPECT_GT(z.imag(), 0.0);
        EXPECT_LT(z.imag(), 1e-2);
    }
    // The heat capacity of the brick, 1e-4 * 1600 * 1000 * 0.24 / 3600.
    EXPECT_NEAR(m.c.imag(), 0.0107, 2e-4);
    EXPECT_LT(std::fabs(m.c.real()), 1e-3 * m.c.imag());
}

TEST(WallChainMatrix, NoLayersIsTheTwoSurfacesAtEveryFrequency) {
    const WallBuildup wall = engineWall(kRse, kRsi, {});
    for (const double omega : {0.0, 1e-4, 1.0, 1e3}) {
        expectSame(evaluate(wall, omega), ChainMatrix::resistance(kRse + kRsi));
    }
}

TEST(WallChainMatrix, LayerWithoutHeatCapacityIsAPureResistance) {
    const WallBuildup wall =
        engineWall(kRse, kRsi, {{100.0, 0.5, 0.0, 1000.0}, {50.0, 0.25, 1200.0, 0.0}});
    const ChainMatrix atZero = evaluate(wall, 0.0);
    for (const double omega : {1e-4, 1.0, 1e3}) {
        expectSame(evaluate(wall, omega), atZero);
    }
}

TEST(WallChainMatrix, LayerOfZeroThicknessChangesNothing) {
    const WallBuildup without = engineWall(kRse, kRsi, {test::kBrick240, test::kInsulation120});
    const WallBuildup with =
        engineWall(kRse, kRsi, {test::kBrick240, {0.0, 2.3, 2400.0, 1000.0}, test::kInsulation120});
    for (const double omega : {0.0, 1e-4, 0.5}) {
        expectSame(evaluate(with, omega), evaluate(without, omega));
    }
}

TEST(WallChainMatrix, DeterminantIsOne) {
    const WallBuildup wall =
        engineWall(kRse, kRsi, {test::kBrick240, test::kInsulation120, test::kConcrete200});
    for (const double omega : {1e-4, 1e-2, 0.26, 1.0}) {
        SCOPED_TRACE(omega);
        const ChainMatrix m = evaluate(wall, omega);
        const Complex det = m.a * m.d - m.b * m.c;
        const double scale = std::max(std::abs(m.a * m.d), 1.0);
        expectNear(det, {1.0, 0.0}, 1e-12 * scale);
    }
}

TEST(WallChainMatrix, TurningTheWallInsideOutSwapsAAndD) {
    const WallBuildup wall =
        engineWall(0.04, 0.13, {test::kInsulation120, test::kBrick240, test::kConcrete200});
    const WallBuildup reversed =
        engineWall(0.13, 0.04, {test::kConcrete200, test::kBrick240, test::kInsulation120});
    const WallBuildup layersOnly =
        engineWall(0.04, 0.13, {test::kConcrete200, test::kBrick240, test::kInsulation120});
    for (const double omega : {1e-4, 0.1, 1.0}) {
        SCOPED_TRACE(omega);
        const ChainMatrix m = evaluate(wall, omega);
        const ChainMatrix r = evaluate(reversed, omega);
        expectClose(r.a, m.d);
        expectClose(r.d, m.a);
        expectClose(r.b, m.b);
        expectClose(r.c, m.c);
        const ChainMatrix l = evaluate(layersOnly, omega);
        EXPECT_GT(std::abs(l.b - m.b), 1e-6 * std::abs(m.b));
    }
}

TEST(WallChainMatrix, FailsForZeroSurfaceCoefficientOrZeroLambda) {
    WallBuildup noOutside = engineWall(kRse, kRsi, {test::kBrick240});
    noOutside.hse = 0.0;
    WallBuildup noInside = engineWall(kRse, kRsi, {test::kBrick240});
    noInside.hsi = 0.0;
    const WallBuildup zeroLambdaInside =
        engineWall(kRse, kRsi, {test::kBrick240, {50.0, 0.0, 1000.0, 1000.0}});
    const WallBuildup zeroLambdaOutside =
        engineWall(kRse, kRsi, {{50.0, 0.0, 1000.0, 1000.0}, test::kBrick240});
    const std::vector<const WallBuildup*> walls{&noOutside, &noInside, &zeroLambdaInside,
                                                &zeroLambdaOutside};
    for (const WallBuildup* wall : walls) {
        ChainMatrix m;
        EXPECT_FALSE(wall->chainMatrix(0.0, m));
        EXPECT_FALSE(wall->chainMatrix(1e-4, m));
    }
    // A zero outside resistance itself is allowed.
    ChainMatrix m;
    EXPECT_TRUE(engineWall(0.0, kRsi, {test::kBrick240}).chainMatrix(1e-4, m));
}

TEST(WallChainMatrix, NaNAndNegativeHeatCapacityPropagate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const WallBuildup nanDensity = engineWall(kRse, kRsi, {{100.0, 0.5, nan, 1000.0}});
    EXPECT_TRUE(std::isnan(evaluate(nanDensity, 1e-4).a.real()));
    // sqrt of a negative lambda*c*rho is NaN; at zero frequency it is a
    // signed zero and the layer is still a plain resistance.
    const WallBuildup negative = engineWall(kRse, kRsi, {{100.0, 0.5, -1000.0, 1000.0}});
    expectSame(evaluate(negative, 0.0), ChainMatrix::resistance(kRse + 0.2 + kRsi));
    EXPECT_TRUE(std::isnan(evaluate(negative, 1e-4).b.real()));
}

} // namespace
} // namespace korvelun
