// The game, ending as soon as it has shown the first frame of the intro.

#include <cstdlib>

#include "FirstFrame.h"
#include "engine/core/World.h"
#include "launch/Play.h"

int main(int argc, char** argv) {
    using namespace VEY;
    Brackwell::LaunchOptions options;
    if (const auto exitCode = Brackwell::ReadCommandLine(argc, argv, "Starts Brackwell, and stops.", options))
        return *exitCode;

    constexpr double kGiveUpSeconds = 10;
    Brackwell::Play(options, [] {
        if (World::Current().SceneName() == "Intro") ReportFirstFrameAndEnd();
        if (Time::RealNow() > kGiveUpSeconds) std::_Exit(EXIT_FAILURE);
    });
    return EXIT_FAILURE;
}
