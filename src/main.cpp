/*
 * Turns the command line into options and the game's outcome into an exit status.
 */
#include "launch/Play.h"

int main(int argc, char** argv) {
    using namespace VEY::Brackwell;
    LaunchOptions options;
    if (const auto exitCode = ReadCommandLine(argc, argv, "Brackwell, a storybook solitaire game.", options,
                                              {}, kExitStatuses)) {
        return *exitCode;
    }
    // ToldFailure is itself a std::exception, so its handler comes first; otherwise the player
    // would be told twice.
    try {
        return Play(options);
    } catch (const ToldFailure&) {
        return kCannotPlay;
    } catch (const std::exception& failure) {
        TellFailure(failure.what());
        return kCannotPlay;
    }
}
