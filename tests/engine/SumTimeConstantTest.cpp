#include "TestWalls.h"
#include "WallBuildup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace korvelun {
namespace {

using test::engineWall;
using test::kRse;
using test::kRsi;
using test::Layer;

constexpr auto kOutside = TransferFunction::OutsideAirToInsideSurface;
constexpr auto kInside = TransferFunction::InsideAirToInsideSurface;

// The angular frequency of a given pass, lowered the way the engine lowers it.
double passFrequency(int pass) {
    double omega = 1e-4;
    for (int i = 1; i < pass; ++i) {
        omega -= 1e-7;
    }
    return omega;
}

// The signed time constant one pass sees, worked out from the transfer value:
// Re((1 - z/g0) / (j omega)) is -Im(z)/g0/omega, since g_inf is 0.
double passValue(const WallBuildup& wall, TransferFunction function, int pass) {
    const double g0 = wall.transferValue(0.0, function).real();
    const double omega = passFrequency(pass);
    const Complex z = wall.transferValue(omega, function);
    return (0.0 - z.imag() / g0) / omega;
}

struct PublishedWall {
    const char* name;
    std::vector<Layer> layers;
    double outside; // h
    double outsideTolerance;
    int outsidePasses;
    double inside; // h
    double insideTolerance;
    int insidePasses;
};

void PrintTo(const PublishedWall& wall, std::ostream* os) {
    *os << wall.name;
}

class PublishedWalls : public testing::TestWithParam<PublishedWall> {
protected:
    void expectResult(TransferFunction function, double expected, double tolerance,
                      int passes) const {
        const WallBuildup wall = engineWall(kRse, kRsi, GetParam().layers);
        const double result = wall.sumTimeConstant(function);
        EXPECT_NEAR(result, expected, tolerance);
        // Equal to the value of exactly that pass and no other.
        EXPECT_EQ(result, std::fabs(passValue(wall, function, passes)));
        EXPECT_NE(result, std::fabs(passValue(wall, function, passes - 1)));
        const double lastChange =
            std::fabs(passValue(wall, function, passes) - passValue(wall, function, passes - 1));
        if (passes < 1000) {
            EXPECT_LE(lastChange, 1e-6);
        }
        if (passes > 2) {
            EXPECT_GT(std::fabs(passValue(wall, function, passes - 1) -
                                passValue(wall, function, passes - 2)),
                      1e-6);
        }
    }
};

TEST_P(PublishedWalls, OutsideAction) {
    const PublishedWall& w = GetParam();
    expectResult(kOutside, w.outside, w.outsideTolerance, w.outsidePasses);
}

TEST_P(PublishedWalls, InsideAction) {
    const PublishedWall& w = GetParam();
    expectResult(kInside, w.inside, w.insideTolerance, w.insidePasses);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, PublishedWalls,
    testing::Values(PublishedWall{"brick", {test::kBrick240}, 11.4, 0.05, 2, 3.86, 0.005, 2},
                    PublishedWall{"insulationOutside",
                                  {test::kInsulation120, test::kConcrete200},
                                  22.5,
                                  0.05,
                                  2,
                                  16.2,
                                  0.05,
                                  2},
                    PublishedWall{"insulationInside",
                                  {test::kConcrete200, test::kInsulation120},
                                  11.4,
                                  0.05,
                                  2,
                                  0.06,
                                  0.005,
                                  2},
                    PublishedWall{"heavy",
                                  {test::kConcrete1000, test::kInsulation500, test::kConcrete1000},
                                  403.0,
                                  0.5,
                                  1000,
                                  83.3,
                                  0.05,
                                  984}),
    [](const testing::TestParamInfo<PublishedWall>& info) { return info.param.name; });

TEST(SumTimeConstant, TheLastPassIsJustAboveZeroFrequency) {
    const double last = passFrequency(1000);
    EXPECT_GT(last, 0.0);
    EXPECT_LT(last - 1e-7, 0.0);
}

TEST(TransferFunctions, BrickWallLimitsAndStartValue) {
    const WallBuildup wall = engineWall(kRse, kRsi, {test::kBrick240});
    const double total = kRse + 0.24 / 0.68 + kRsi;

    const auto [outsideZero, outsideInfinity] = wall.transferLimits(kOutside);
    EXPECT_NEAR(outsideZero, kRsi / total, 1e-15);
    EXPECT_EQ(outsideInfinity, 0.0);
    const auto [insideZero, insideInfinity] = wall.transferLimits(kInside);
    EXPECT_NEAR(insideZero, 1.0 - kRsi / total, 1e-15);
    EXPECT_EQ(insideInfinity, 0.0);

    const Complex start = wall.transferValue(1e-4, kOutside);
    EXPECT_LT(start.real(), outsideZero);
    EXPECT_GT(start.real(), outsideZero - 1e-5);
    EXPECT_LT(start.imag(), 0.0);
    EXPECT_GT(start.imag(), -1e-2);

    for (const TransferFunction f : {kOutside, kInside}) {
        EXPECT_EQ(wall.transferValue(kInfiniteFrequency, f), Complex(0.0, 0.0));
    }
}

TEST(TransferFunctions, FailingWallGivesZeroEverywhere) {
    const WallBuildup wall = engineWall(kRse, kRsi, {{100.0, 0.0, 1000.0, 1000.0}});
    for (const TransferFunction f : {kOutside, kInside}) {
        EXPECT_EQ(wall.transferValue(1e-4, f), Complex(0.0, 0.0));
        const auto [g0, gInfinity] = wall.transferLimits(f);
        EXPECT_EQ(g0, 0.0);
        EXPECT_EQ(gInfinity, 0.0);
    }
}

struct ZeroCase {
    const char* name;
    WallBuildup wall;
};

std::vector<ZeroCase> zeroCases() {
    std::vector<ZeroCase> cases;
    cases.push_back({"noLayers", engineWall(kRse, kRsi, {})});
    cases.push_back({"zeroLambda", engineWall(kRse, kRsi, {{100.0, 0.0, 1000.0, 1000.0}})});
    cases.push_back({"zeroLambdaBehindBrick",
                     engineWall(kRse, kRsi, {test::kBrick240, {10.0, 0.0, 1.0, 1.0}})});
    cases.push_back({"noHeatCapacity",
                     engineWall(kRse, kRsi, {{100.0, 0.5, 0.0, 1000.0}, {50.0, 0.2, 500.0, 0.0}})});
    cases.push_back({"zeroThickness", engineWall(kRse, kRsi, {{0.0, 2.3, 2400.0, 1000.0}})});
    WallBuildup noOutside = engineWall(kRse, kRsi, {test::kBrick240});
    noOutside.hse = 0.0;
    cases.push_back({"zeroOutsideCoefficient", std::move(noOutside)});
    WallBuildup noInside = engineWall(kRse, kRsi, {test::kBrick240});
    noInside.hsi = 0.0;
    cases.push_back({"zeroInsideCoefficient", std::move(noInside)});
    return cases;
}

TEST(SumTimeConstant, WallsWithoutDynamicsGiveZero) {
    for (const ZeroCase& c : zeroCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.wall.sumTimeConstant(kOutside), 0.0);
        EXPECT_EQ(c.wall.sumTimeConstant(kInside), 0.0);
    }
}

TEST(SumTimeConstant, UnphysicalInputGivesNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const WallBuildup nanDensity = engineWall(kRse, kRsi, {{100.0, 0.5, nan, 1000.0}});
    const WallBuildup negativeDensity = engineWall(kRse, kRsi, {{100.0, 0.5, -1000.0, 1000.0}});
    for (const WallBuildup* wall : {&nanDensity, &negativeDensity}) {
        EXPECT_TRUE(std::isnan(wall->sumTimeConstant(kOutside)));
        EXPECT_TRUE(std::isnan(wall->sumTimeConstant(kInside)));
    }
}

TEST(SumTimeConstant, NegativeRealPartIsShownPositive) {
    // A negative inside resistance typed into the form turns the sign over.
    WallBuildup wall = engineWall(kRse, kRsi, {test::kBrick240});
    wall.rsi = -0.13;
    wall.hsi = 1.0 / wall.rsi;
    for (const TransferFunction f : {kOutside, kInside}) {
        const double signedValue = passValue(wall, f, 2);
        ASSERT_LT(signedValue, 0.0);
        EXPECT_EQ(wall.sumTimeConstant(f), -signedValue);
    }
}

TEST(SumTimeConstant, OrderOfLayersMattersButNotForTheSteadyState) {
    const WallBuildup a = engineWall(kRse, kRsi, {test::kInsulation120, test::kConcrete200});
    const WallBuildup b = engineWall(kRse, kRsi, {test::kConcrete200, test::kInsulation120});
    EXPECT_NEAR(a.transferLimits(kOutside).first, b.transferLimits(kOutside).first, 1e-15);
    EXPECT_GT(a.sumTimeConstant(kOutside) - b.sumTimeConstant(kOutside), 10.0);
}

} // namespace
} // namespace korvelun
