#pragma once

#include <string_view>

namespace VEY::Platform {

// Why the game ends: the player chose to, or it cannot go on (its content or its version cannot be used).
enum class Ending { Chosen, CannotGoOn };

// The system that the game runs in.
class Host {
public:
    virtual ~Host() = default;

    // Hands the link to the player's browser or store. False if it is no link, or nothing could be started.
    virtual bool OpenLink(std::string_view url) = 0;
    // Ends the game after this frame. The first reason given is the one that counts.
    virtual void Quit(Ending ending) = 0;
};

}  // namespace VEY::Platform
