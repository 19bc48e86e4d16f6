#pragma once

#include "WallBuildup.h"
#include "WallCalculation.h"

namespace korvelun {

// 20 layers: studs of group 1 through the insulation, battens of group 2
// crossing them in the installation layer, an air layer in between.
inline WallBuildup framedWall() {
    WallBuildup wall;
    wall.rse = 0.04;
    wall.rsi = 0.13;
    for (int i = 0; i < 20; ++i) {
        LayerRecord layer;
        layer.name = "Mineralwolle-Zwischensparren";
        layer.thickness = 0.02 + 0.005 * i;
        layer.conductivity = 0.035;
        layer.density = 30.0;
        layer.specificHeat = 1000.0;
        layer.mu = 1.0;
        if (i % 2 == 0 || i == 19) {
            LayerRibs ribs;
            ribs.name = "Nadelholz";
            ribs.conductivity = 0.13;
            ribs.density = 450.0;
            ribs.specificHeat = 1600.0;
            ribs.mu = 40.0;
            ribs.share = i == 19 ? 0.2 : 0.1;
            ribs.group = i == 19 ? kCrossingRibGroup : kAlignedRibGroup;
            layer.ribs = ribs;
        }
        if (i == 17) {
            layer.air = AirLayer::Unventilated;
        }
        wall.layers.push_back(layer);
    }
    prepareSurfaces(wall);
    return wall;
}

} // namespace korvelun
