#pragma once

#include <string>
#include <string_view>

namespace korvelun {

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control characters of the same
// number, so every byte of a component file survives a read and a write.
std::string decodeCp1252(std::string_view bytes);

// UTF-8 to Windows-1252. A character the code page lacks, and every byte that
// is not part of valid UTF-8, becomes "?".
std::string encodeCp1252(std::string_view utf8);

} // namespace korvelun
