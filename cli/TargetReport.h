#pragma once

#include "ComponentCalculation.h"
#include "JsonWriter.h"
#include "ThicknessForTarget.h"
#include "Units.h"

#include <string>
#include <vector>

namespace korvelun {

// --vary-layer N --target-u U [--step MM]
struct ThicknessRequest {
    int layer = 1; // from the outside, 1 = the table's first row
    double targetU = 0.0;
    double stepMm = millimetresFromMetres(kDefaultThicknessStep);
};

struct ThicknessEntry {
    ThicknessRequest request;
    ThicknessForTarget result;
};

// The thickness for the target of a calculated record.
ThicknessEntry thicknessEntry(const ThicknessRequest& request, const ComponentReport& report);

// {"layer", "targetU", "thickness", "roundedThickness", "step", "uValueAtRounded"}
// in mm, or {"layer", "targetU", "thickness": null, "reason"}.
void writeThicknessForTarget(JsonWriter& json, const ThicknessEntry& entry);

// The --details line: "Dicke für Ziel-U ≤ 0.240 (Schicht 2) Mineralwolle: ...".
std::string thicknessForTargetLine(const ThicknessEntry& entry,
                                   const std::vector<LayerRecord>& layers);

} // namespace korvelun
