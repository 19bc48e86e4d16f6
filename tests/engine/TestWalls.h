#pragma once

#include "WallBuildup.h"

#include <vector>

namespace korvelun::test {

struct Layer {
    double thicknessMm;
    double conductivity;
    double density;
    double specificHeat;
};

// A wall as the engine sees it after "Berechnen" prepared it: thicknesses in
// metres and both surface coefficients set.
inline WallBuildup engineWall(double rse, double rsi, const std::vector<Layer>& layers) {
    WallBuildup wall;
    wall.rse = rse;
    wall.rsi = rsi;
    wall.hse = rse == 0.0 ? 1e30 : 1.0 / rse;
    wall.hsi = 1.0 / rsi;
    for (const Layer& l : layers) {
        LayerRecord record;
        record.thickness = l.thicknessMm / 1000.0;
        record.conductivity = l.conductivity;
        record.density = l.density;
        record.specificHeat = l.specificHeat;
        wall.layers.push_back(record);
    }
    return wall;
}

inline constexpr Layer kBrick240{240.0, 0.68, 1600.0, 1000.0};
inline constexpr Layer kInsulation120{120.0, 0.04, 20.0, 1500.0};
inline constexpr Layer kConcrete200{200.0, 2.3, 2400.0, 1000.0};
inline constexpr Layer kConcrete1000{1000.0, 2.3, 2400.0, 1000.0};
inline constexpr Layer kInsulation500{500.0, 0.04, 20.0, 1500.0};

inline constexpr double kRse = 0.04;
inline constexpr double kRsi = 0.13;

} // namespace korvelun::test
