#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvelun {

// The usage text of korvelun-calc, several lines, ending in "\n".
std::string calcUsage();

// korvelun-calc [--json] FILE...: for each component file what the dialog
// shows after "Öffnen" and "Berechnen". Messages go to `err`, one line each,
// naming the file. Returns 0 when every file was calculated, 1 when any
// failed or the output could not be written, 2 for a usage error.
int runCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace korvelun
