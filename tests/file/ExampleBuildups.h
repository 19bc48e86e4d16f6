#pragma once

#include "WallBuildup.h"

#include <string>
#include <vector>

namespace korvelun::examples {

struct ExampleFile {
    std::string fileName;
    WallBuildup buildup; // thicknesses in mm, as the form holds them
};

inline LayerRecord exampleLayer(std::string name, double thickness, double conductivity,
                                double density, double specificHeat) {
    LayerRecord layer;
    layer.name = std::move(name);
    layer.thickness = thickness;
    layer.conductivity = conductivity;
    layer.density = density;
    layer.specificHeat = specificHeat;
    return layer;
}

inline WallBuildup exampleBuildup(std::string shortName, std::string description, double deltaU,
                                  std::vector<LayerRecord> layers) {
    WallBuildup buildup;
    buildup.shortName = std::move(shortName);
    buildup.description = std::move(description);
    buildup.deltaU = deltaU;
    buildup.rsi = 0.13;
    buildup.rse = 0.04;
    buildup.layers = std::move(layers);
    return buildup;
}

// The component types shipped in examples/.
inline std::vector<ExampleFile> exampleFiles() {
    return {
        {"Korvelun.txt",
         exampleBuildup("AW_VZ36", "Außenwand Vollziegel 36,5 cm, beidseitig verputzt", 0.0,
                        {exampleLayer("Kalkputz", 15, 0.870, 1800, 1000),
                         exampleLayer("Vollziegel", 365, 0.680, 1600, 1000),
                         exampleLayer("Gipsputz", 15, 0.510, 1200, 1000)})},
        {"Ziegelwand.txt",
         exampleBuildup("AW_HLZ24",
                        "Außenwand Hochlochziegel 24 cm mit Wärmedämmverbundsystem 12 cm", 0.0,
                        {exampleLayer("Kalkzementputz", 10, 1.000, 1800, 1000),
                         exampleLayer("Mineralwolle-Putzträger", 120, 0.035, 80, 1030),
                         exampleLayer("Hochlochziegel", 240, 0.420, 1200, 1000),
                         exampleLayer("Kalkgipsputz", 15, 0.700, 1400, 1000)})},
        {"Betonwand_gedaemmt.txt",
         exampleBuildup("AW_BEPS", "Stahlbetonwand 20 cm, außen 16 cm EPS-Dämmung, verputzt", 0.02,
                        {exampleLayer("Silikatputz", 7, 0.700, 1800, 1000),
                         exampleLayer("EPS-Dämmplatte", 160, 0.035, 20, 1500),
                         exampleLayer("Stahlbeton", 200, 2.300, 2400, 1000),
                         exampleLayer("Gipsputz", 10, 0.510, 1200, 1000)})},
        {"Holzrahmenwand.txt",
         exampleBuildup("AW_HRW",
                        "Holzrahmenwand, Gefach mit Mineralwolle, außen Holzfaser, innen OSB "
                        "und Gipsplatte",
                        0.05,
                        {exampleLayer("Holzfaserdämmplatte", 60, 0.045, 190, 2100),
                         exampleLayer("Mineralwolle", 160, 0.035, 30, 1030),
                         exampleLayer("OSB-Platte", 15, 0.130, 650, 1700),
                         exampleLayer("Gipskartonplatte", 12.5, 0.250, 900, 1000)})},
    };
}

} // namespace korvelun::examples
