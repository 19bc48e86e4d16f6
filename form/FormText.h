#pragma once

#include "ColumnFormat.h"
#include "WallBuildup.h"

#include <string>
#include <vector>

namespace korvelun {

// The texts of the dialog's form: the edits and the layer table's data rows
// (cells of columns 1 .. last, so cells[0] is the layer name).
struct FormText {
    std::string shortName;
    std::string description;
    std::string deltaU;
    std::string rsi;
    std::string rse;
    std::vector<std::vector<std::string>> rows;

    // Empty for a cell outside the table, as the grid gives it.
    const std::string& cell(int row, int column) const;
};

// What the form shows for a build-up in metres: one row per layer, each number
// with its column's decimals (thickness as mm).
FormText formTextFromBuildup(const WallBuildup& buildup, const std::vector<ColumnFormat>& columns);

// Reads the form's texts into a fresh build-up (thickness stays in mm).
// False after a message: 2640 for an unreadable number, 2641 without a
// complete layer row.
bool readFormText(const FormText& form, WallBuildup& buildup);

} // namespace korvelun
