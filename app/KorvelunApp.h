#pragma once

namespace korvelun {

// Prepares Qt, runs the main dialog modally, cleans up.
class CKorvelunApp {
public:
    int run(int argc, char** argv);
};

} // namespace korvelun
