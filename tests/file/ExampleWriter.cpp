// Writes the example component type files into the folder given as argument.
#include "ComponentFile.h"
#include "ExampleBuildups.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return 2;
    }
    for (const auto& example : korvelun::examples::exampleFiles()) {
        const std::string path = std::string(argv[1]) + "/" + example.fileName;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        korvelun::WriteComponentRecord(out, example.buildup);
        if (!out) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
