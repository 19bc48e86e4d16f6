#pragma once

namespace korvelun {

// Transfer functions of the inside surface temperature; the codes are the
// ones the wall engine has always used.
enum class TransferFunction {
    OutsideAirToInsideSurface = 7, // G_e = R_si / B
    InsideAirToInsideSurface = 9,  // G_i = (B - R_si * A) / B
};

// Stands for an infinite angular frequency.
inline constexpr double kInfiniteFrequency = 1e30;

} // namespace korvelun
