/*
 * Turns the command line into options, builds one Driver from them and feeds it standard input
 * line by line until the input ends, printing each answer. Failed commands come back as answers
 * from Execute, while an exception that escapes, such as one from building the driver, ends the
 * program with code 1.
 */
#include <fmt/core.h>

#include <iostream>

#include "driver/Driver.h"

int main(int argc, char** argv) {
    using namespace VEY::Brackwell;
    DriverOptions options;
    options.echoLog = true;
    const auto exitCode = ReadCommandLine(
        argc, argv,
        "Brackwell without a window, on a virtual clock. Reads one command a line and answers each in JSON:\n"
        "  wait S, skip S, tap PATH, tap X Y, swipe X1 Y1 X2 Y2, key NAME, type TEXT, resize W H,\n"
        "  shot FILE, tree, state, die STEP",
        options,
        {
            {"--seed", &options.seed, "The seed of all chance (1)"},
            {"--now", &options.now, "The calendar at the start (2030-01-31T12:00:00Z)"},
            {"--dev", &options.dev, "Behave as a development build"},
            {"--dev-database", &options.devDatabase, "Send every request to the development server"},
            {"--dev-server", &options.devServer, "The development server's address (the build's)",
             CheckServer},
            {"--scene", &options.scene, "The scene to start in (Loading)"},
            {"--location", &options.location, "With --scene GamePlay, the location that starts"},
        });
    // A value here means that the program should end at once with that code.
    if (exitCode) return *exitCode;

    try {
        Driver driver(options);
        // Each answer is flushed, so a program that waits for it before sending its next command
        // isn't left hanging on a pipe.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << driver.Execute(line) << '\n' << std::flush;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "brackwell-drive: {}\n", failure.what());
        return 1;
    }
}
