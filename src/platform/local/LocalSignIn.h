#pragma once

#include "platform/SignIn.h"
#include "platform/faults/FaultPlan.h"
#include "platform/local/NextFrame.h"

namespace VEY::Platform {

class Files;
class Sheets;

// Offers the characters of the wood as profiles. They are all each other's friends.
class LocalSignIn final : public SignIn {
public:
    LocalSignIn(Files& data, const Calendar& calendar, Sheets& sheets, NextFrame& nextFrame,
                FaultPlan<std::string>& faults, std::string deferredLink);

    Pending<bool> Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    Pending<bool> LogIn() override;
    void LogOut() override;
    std::optional<AccessToken> CurrentToken() const override { return token_; }
    Pending<std::optional<AccessToken>> RefreshToken() override;
    Pending<SocialProfile> QueryProfile() override;
    Pending<std::string> FetchPicture(std::int64_t userId) override;
    Pending<std::string> FetchDeferredLink() override;

private:
    // Finishes `result` in the next frame with what `work` returns, unless a fault strikes.
    template <class T, class Work>
    Pending<T> Answer(const std::string& operation, Work work, Pending<T> result = {});

    void ResumeSession();
    void StartSession(std::int64_t userId);
    void IssueToken(std::int64_t userId);

    Files& data_;
    const Calendar& calendar_;
    Sheets& sheets_;
    NextFrame& nextFrame_;
    FaultPlan<std::string>& faults_;
    std::string deferredLink_;
    bool initialized_ = false;
    std::optional<AccessToken> token_;
    std::optional<Pending<bool>> logIn_;
};

}  // namespace VEY::Platform
