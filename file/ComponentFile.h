#pragma once

#include "WallBuildup.h"

#include <ostream>
#include <string>
#include <string_view>

namespace korvelun {

// Writes one component type record (Windows-1252, CR LF line ends) to a stream
// opened in binary mode. Layer thicknesses are written as held (millimetres).
void WriteComponentRecord(std::ostream& out, const WallBuildup& buildup);

// Reads every record of a component type file into `buildup`, the last one
// remaining; layer thicknesses come out in metres. False after a message.
bool ReadComponentFile(const std::string& path, WallBuildup& buildup);

// The same reading on the bytes of a file already in memory.
bool ReadComponentData(std::string_view bytes, WallBuildup& buildup);

} // namespace korvelun
