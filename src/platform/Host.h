#pragma once

#include <string_view>

namespace VEY::Platform {

// The system that the game runs in.
class Host {
public:
    virtual ~Host() = default;

    // Hands the link to the player's browser or store. False if it is no link, or nothing could be started.
    virtual bool OpenLink(std::string_view url) = 0;
    // Ends the game after this frame.
    virtual void Quit() = 0;
};

}  // namespace VEY::Platform
