#include "ResultTexts.h"

#include "NumberText.h"

namespace korvelun {

ResultTexts formatResults(const WallResults& results) {
    return ResultTexts{
        formatFixed(results.totalThickness, 0),
        formatFixed(results.uValue, 3),
        formatFixed(results.oneMinusFRsi, 3),
        formatFixed(results.fRsi, 3),
        formatFixed(results.sumTimeConstantOutside, 2),
        formatFixed(results.sumTimeConstantInside, 2),
    };
}

} // namespace korvelun
