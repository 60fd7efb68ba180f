#include <fmt/format.h>

#include <cstdlib>

#include "compiler/Content.h"

int main(int argc, char** argv) {
    using namespace VEY::Brackwell::Compiler;
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        fmt::print(stderr,
                   "Usage: brackwell-content SOURCES [ASSETS]\n"
                   "Checks the levels and tables in the folder SOURCES and, given ASSETS, writes the game's files there.\n");
        return EXIT_FAILURE;
    }
    try {
        const Content content = Compile(argv[1]);
        if (argc == 3) WriteAssets(content, argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
