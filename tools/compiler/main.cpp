/*
 * Runs the content compiler from the command line: it checks the arguments, compiles the sources
 * and turns any exception into a message and a failing exit code.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "compiler/Content.h"

int main(int argc, char** argv) {
    using namespace VEY::Brackwell::Compiler;
    // The count is tested first, so argv[2] is read only when it is there.
    const bool wantsSheet = argc == 4 && argv[2] == std::string_view("--sheet");
    if (argc < 2 || (argc > 3 && !wantsSheet) || argv[1][0] == '-') {
        fmt::print(stderr,
                   "Usage: brackwell-content SOURCES [ASSETS | --sheet FILE.svg]\n"
                   "Checks the levels and tables in the folder SOURCES and, given ASSETS, writes the game's "
                   "files there.\n"
                   "With --sheet it draws every board into one picture.\n");
        return EXIT_FAILURE;
    }
    try {
        // Drawn before Compile, so levels that Compile refuses do not keep the picture from being
        // written.
        if (wantsSheet) WriteContactSheet(argv[1], argv[3]);
        const Content content = Compile(argv[1]);
        if (argc == 3) WriteAssets(content, argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
