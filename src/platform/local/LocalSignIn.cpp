#include "platform/local/LocalSignIn.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Files.h"
#include "platform/Sheets.h"
#include "platform/local/Profiles.h"
#include "trust/Vouchers.h"

namespace VEY::Platform {
namespace {

// Holds the profile's id and no token: each run is given a fresh one.
constexpr std::string_view kSessionFile = "platform/session";
constexpr std::chrono::days kTokenLife{60};

const LocalProfile* FindProfile(std::string_view id) {
    const auto found =
        std::ranges::find(kLocalProfiles, id, [](auto& each) { return std::to_string(each.id); });
    return found == kLocalProfiles.end() ? nullptr : &*found;
}

std::string PortraitOf(const LocalProfile& profile) {
    return fmt::format("portraits/{}", profile.animal);
}

Sheet SignInSheet() {
    Sheet sheet{.kind = Sheet::Kind::SignIn,
                .title = "Who is playing?",
                .note = "These profiles are local. No real account is used."};
    for (const LocalProfile& profile : kLocalProfiles) {
        sheet.choices.push_back(
            {std::string(profile.animal), std::string(profile.name), PortraitOf(profile)});
    }
    return sheet;
}

SocialProfile Describe(const LocalProfile& player) {
    std::vector<SocialProfile::Friend> friends;
    for (const LocalProfile& other : kLocalProfiles) {
        if (other.id != player.id) friends.push_back({std::to_string(other.id), std::string(other.name)});
    }
    return {std::string(player.name), fmt::format("{}@wood.example", player.animal), std::move(friends)};
}

}  // namespace

LocalSignIn::LocalSignIn(Files& data, const Calendar& calendar, Sheets& sheets, NextFrame& nextFrame,
                         FaultPlan<std::string>& faults, std::string deferredLink)
    : data_(data),
      calendar_(calendar),
      sheets_(sheets),
      nextFrame_(nextFrame),
      faults_(faults),
      deferredLink_(std::move(deferredLink)) {}

template <class T, class Work>
Pending<T> LocalSignIn::Answer(const std::string& operation, Work work, Pending<T> result) {
    nextFrame_.Do([this, operation, work, result] {
        if (auto error = faults_.Next(operation)) return result.Fail(std::move(*error));
        try {
            result.Finish(work());
        } catch (const std::runtime_error& error) {
            result.Fail(error.what());
        }
    });
    return result;
}

Pending<bool> LocalSignIn::Initialize() {
    return Answer<bool>("initialize", [this] {
        ResumeSession();
        return initialized_ = true;
    });
}

Pending<bool> LocalSignIn::LogIn() {
    if (!initialized_) {
        return Answer<bool>("login",
                            []() -> bool { throw std::runtime_error("The sign-in is not initialised"); });
    }
    if (logIn_ && !logIn_->IsDone()) return *logIn_;
    sheets_.Ask(SignInSheet(), [this, result = logIn_.emplace()](std::optional<std::size_t> choice) {
        const auto logIn = [this, choice] {
            if (choice) StartSession(kLocalProfiles[*choice].id);
            return IsLoggedIn();
        };
        Answer("login", logIn, result);
    });
    return *logIn_;
}

void LocalSignIn::LogOut() {
    token_.reset();
    try {
        data_.Remove(kSessionFile);
    } catch (const FileError&) {
        // The next run finds the player signed in again, which harms nothing.
    }
}

Pending<std::optional<AccessToken>> LocalSignIn::RefreshToken() {
    return Answer<std::optional<AccessToken>>("refresh", [this] {
        if (token_) IssueToken(FindProfile(token_->userId)->id);
        return token_;
    });
}

Pending<SocialProfile> LocalSignIn::QueryProfile() {
    return Answer<SocialProfile>(
        "profile", [this] { return token_ ? Describe(*FindProfile(token_->userId)) : SocialProfile{}; });
}

Pending<std::string> LocalSignIn::FetchPicture(std::int64_t userId) {
    return Answer<std::string>(fmt::format("picture {}", userId), [userId] {
        const LocalProfile* profile = FindProfile(std::to_string(userId));
        if (!profile) throw std::runtime_error("No such profile");
        return PortraitOf(*profile);
    });
}

Pending<std::string> LocalSignIn::FetchDeferredLink() {
    return Answer<std::string>("link", [this] { return deferredLink_; });
}

void LocalSignIn::ResumeSession() {
    try {
        const Bytes id = data_.Read(kSessionFile).value_or(Bytes{});
        if (const LocalProfile* profile = FindProfile(AsText(id))) IssueToken(profile->id);
    } catch (const FileError&) {
        // The player starts signed out, and can sign in again.
    }
}

void LocalSignIn::StartSession(std::int64_t userId) {
    IssueToken(userId);
    try {
        data_.Write(kSessionFile, AsBytes(token_->userId));
    } catch (const FileError&) {
        // The session lasts for this run only.
    }
}

void LocalSignIn::IssueToken(std::int64_t userId) {
    const auto expires = std::chrono::floor<std::chrono::seconds>(calendar_.Now() + kTokenLife);
    token_ = AccessToken{Trust::IssueToken({userId, expires}), std::to_string(userId), expires};
}

}  // namespace VEY::Platform
