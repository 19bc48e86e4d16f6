#include "Complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace korvelun {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isNaNPair(Complex z) {
    return std::isnan(z.real()) && std::isnan(z.imag());
}

TEST(ComplexMultiply, UsesThePlainFormula) {
    const Complex p = complexMultiply({1.0, 2.0}, {3.0, 4.0});
    EXPECT_EQ(p.real(), -5.0);
    EXPECT_EQ(p.imag(), 10.0);
}

TEST(ComplexMultiply, DoesNotRecoverInfinitiesFromNaN) {
    // inf*0 inside the formula must stay NaN: a wall that overflows has to
    // show NaN rather than a made-up infinity.
    EXPECT_TRUE(isNaNPair(complexMultiply({kInf, kInf}, {1.0, 0.0})));
}

struct DivisionCase {
    const char* name;
    Complex dividend;
    Complex divisor;
    Complex expected;
};

void PrintTo(const DivisionCase& c, std::ostream* os) {
    *os << c.dividend << " / " << c.divisor;
}

class ComplexDivideFinite : public testing::TestWithParam<DivisionCase> {};

TEST_P(ComplexDivideFinite, GivesTheQuotient) {
    const DivisionCase& c = GetParam();
    const Complex q = complexDivide(c.dividend, c.divisor);
    EXPECT_DOUBLE_EQ(q.real(), c.expected.real());
    EXPECT_DOUBLE_EQ(q.imag(), c.expected.imag());
}

INSTANTIATE_TEST_SUITE_P(
    Branches, ComplexDivideFinite,
    testing::Values(DivisionCase{"largerImaginary", {1.0, 2.0}, {3.0, 4.0}, {0.44, 0.08}},
                    DivisionCase{"largerReal", {1.0, 2.0}, {4.0, 3.0}, {0.4, 0.2}},
                    DivisionCase{"equalParts", {2.0, 0.0}, {1.0, 1.0}, {1.0, -1.0}},
                    DivisionCase{"realDivisor", {3.0, -6.0}, {3.0, 0.0}, {1.0, -2.0}},
                    DivisionCase{"imaginaryDivisor", {3.0, -6.0}, {0.0, 3.0}, {-2.0, -1.0}},
                    // The unscaled u*u + v*v would overflow here.
                    DivisionCase{"hugeDivisor", {1.0, 1.0}, {1e300, 1e300}, {1e-300, 0.0}}),
    [](const testing::TestParamInfo<DivisionCase>& info) { return info.param.name; });

TEST(ComplexDivide, OneOverSmallImaginaryIsExactlyMinusJOverS) {
    const double s = 1e-4;
    const Complex q = complexDivide({1.0, 0.0}, {0.0, s});
    EXPECT_EQ(q.real(), 0.0);
    EXPECT_EQ(q.imag(), -1.0 / s);
}

TEST(ComplexDivide, InvalidDivisorsGiveNaNNotInfinity) {
    EXPECT_TRUE(isNaNPair(complexDivide({1.0, 0.0}, {0.0, 0.0})));
    EXPECT_TRUE(isNaNPair(complexDivide({0.0, 0.0}, {0.0, 0.0})));
    EXPECT_TRUE(isNaNPair(complexDivide({1.0, 0.0}, {-0.0, -0.0})));
    EXPECT_TRUE(isNaNPair(complexDivide({1.0, 1.0}, {kNaN, 1.0})));
    EXPECT_TRUE(isNaNPair(complexDivide({1.0, 1.0}, {1.0, kNaN})));
    EXPECT_TRUE(isNaNPair(complexDivide({1.0, 1.0}, {kInf, kInf})));
}

TEST(ComplexDivide, NaNDividendPropagates) {
    const Complex q = complexDivide({kNaN, 0.0}, {2.0, 1.0});
    EXPECT_TRUE(std::isnan(q.real()));
    EXPECT_TRUE(std::isnan(q.imag()));
}

TEST(ComplexHyperbolic, ZeroGivesExactlyOneAndZero) {
    const Complex ch = complexCosh({0.0, 0.0});
    const Complex sh = complexSinh({0.0, 0.0});
    EXPECT_EQ(ch.real(), 1.0);
    EXPECT_EQ(ch.imag(), 0.0);
    EXPECT_EQ(sh.real(), 0.0);
    EXPECT_EQ(sh.imag(), 0.0);
}

TEST(ComplexHyperbolic, AgreesWithTheLibraryAndTheIdentity) {
    for (const Complex z : {Complex{0.3, 0.3}, Complex{2.5, 2.5}, Complex{-1.0, 0.7},
                            Complex{0.0, 1.2}, Complex{12.0, 12.0}}) {
        SCOPED_TRACE(testing::Message() << "z = " << z);
        const Complex ch = complexCosh(z);
        const Complex sh = complexSinh(z);
        const Complex refCh = std::cosh(z);
        const Complex refSh = std::sinh(z);
        const double scale = std::abs(refCh);
        EXPECT_NEAR(ch.real(), refCh.real(), 1e-14 * scale);
        EXPECT_NEAR(ch.imag(), refCh.imag(), 1e-14 * scale);
        EXPECT_NEAR(sh.real(), refSh.real(), 1e-14 * scale);
        EXPECT_NEAR(sh.imag(), refSh.imag(), 1e-14 * scale);
        const Complex one = ch * ch - sh * sh;
        EXPECT_NEAR(one.real(), 1.0, 1e-14 * scale * scale);
        EXPECT_NEAR(one.imag(), 0.0, 1e-14 * scale * scale);
    }
}

} // namespace
} // namespace korvelun
