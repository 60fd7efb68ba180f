#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Calendar.h"
#include "platform/Pending.h"

namespace VEY::Platform {

struct AccessToken {
    std::string text;    // a secret: never log it
    std::string userId;  // decimal
    DateTime expires;

    bool operator==(const AccessToken&) const = default;
};

// What the network tells of the player. It may leave out any of it.
struct SocialProfile {
    struct Friend {
        std::optional<std::string> id;  // decimal
        std::optional<std::string> name;
    };

    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::vector<Friend>> friends;
};

// A social network's sign-in.
class SignIn {
public:
    virtual ~SignIn() = default;

    // Resumes the last run's session, if there was one. Yields IsInitialized().
    virtual Pending<bool> Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    // Asks the player. Yields IsLoggedIn(): false with no error means that they cancelled.
    virtual Pending<bool> LogIn() = 0;
    virtual void LogOut() = 0;
    bool IsLoggedIn() const { return CurrentToken().has_value(); }

    virtual std::optional<AccessToken> CurrentToken() const = 0;
    // Yields the new current token, or nothing when signed out.
    virtual Pending<std::optional<AccessToken>> RefreshToken() = 0;

    // The player's name, e-mail and friends; an empty profile if they have signed out meanwhile.
    virtual Pending<SocialProfile> QueryProfile() = 0;
    // Yields the name of a built-in sprite, such as "portraits/hare".
    virtual Pending<std::string> FetchPicture(std::int64_t userId) = 0;
    // Yields the link that led to the game's installation, which is mostly empty.
    virtual Pending<std::string> FetchDeferredLink() = 0;
};

}  // namespace VEY::Platform
