#pragma once

#include <string>
#include <vector>

namespace korvelun {

// Format of one layer-table column, as given in the column string.
struct ColumnFormat {
    int kind = 0;      // 1 text, 2 number text, 3 digits only, 5 read-only, 8 combo
    int parameter = 0; // alignment, decimals or combo style, by kind
    int width = 0;     // pixels
    int flag = 0;
};

inline constexpr unsigned kColumnStringBase = 7000;
inline constexpr int kFixedRows = 2;

struct ColumnSetup {
    enum class Outcome { Ready, FieldCountMismatch, MalformedFormat };
    Outcome outcome = Outcome::MalformedFormat;
    int headerRowNumber = 0; // for FieldCountMismatch: 2 or 3 (string base + number - 1 differed)
    std::vector<ColumnFormat> formats; // entry 0 is the heading column; one per table column
    int columnCount() const { return static_cast<int>(formats.size()); }
};

// Reads the header strings base .. base+fixedRows-1 and the format string
// base+fixedRows. Shows nothing; the caller reports a mismatch.
ColumnSetup setUpColumns(unsigned base = kColumnStringBase, int fixedRows = kFixedRows);

// Splits at TAB the way the column strings are walked: adjacent tabs give an
// empty field, a final tab adds none, an empty string has no field.
std::vector<std::string> splitTabFields(const std::string& text);

} // namespace korvelun
