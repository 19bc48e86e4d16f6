#include "WallCalculation.h"

namespace korvelun {

namespace {

constexpr double kSmallestInsideResistance = 1e-5; // m2K/W
constexpr double kNoOutsideResistance = 1e30;      // hse for rse 0
constexpr double kInfiniteResistanceStandIn = 99.999;

} // namespace

WallResults calculateWall(WallBuildup& buildup) {
    WallResults results;
    if (buildup.rsi == 0.0) {
        buildup.rsi = kSmallestInsideResistance;
    }
    buildup.hsi = 1.0 / buildup.rsi;
    buildup.hse = buildup.rse == 0.0 ? kNoOutsideResistance : 1.0 / buildup.rse;

    double totalThickness = 0.0;
    double resistance = buildup.hse == 0.0 ? kInfiniteResistanceStandIn : buildup.rse;
    for (LayerRecord& layer : buildup.layers) {
        totalThickness += layer.thickness;
        layer.thickness /= 1000.0;
        const double r = layer.conductivity == 0.0 ? 0.0 : layer.thickness / layer.conductivity;
        resistance += r;
    }
    resistance += buildup.hsi == 0.0 ? kInfiniteResistanceStandIn : buildup.rsi;

    buildup.uValue = resistance;
    if (buildup.uValue != 0.0) {
        buildup.uValue = 1.0 / buildup.uValue;
    }
    buildup.uValue += buildup.deltaU;

    results.totalThickness = totalThickness;
    results.uValue = buildup.uValue;
    results.fRsi = 1.0 - buildup.uValue * buildup.rsi;
    results.oneMinusFRsi = 1.0 - results.fRsi;
    results.sumTimeConstantOutside =
        buildup.sumTimeConstant(TransferFunction::OutsideAirToInsideSurface);
    results.sumTimeConstantInside =
        buildup.sumTimeConstant(TransferFunction::InsideAirToInsideSurface);
    return results;
}

} // namespace korvelun
