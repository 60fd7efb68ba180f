#include <fmt/core.h>

#include "launch/Play.h"

int main(int argc, char** argv) {
    using namespace VEY::Brackwell;
    LaunchOptions options;
    if (const auto exitCode =
            ReadCommandLine(argc, argv, "Brackwell, a storybook solitaire game.", options)) {
        return *exitCode;
    }
    try {
        Play(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "brackwell: {}\n", failure.what());
        return 1;
    }
}
