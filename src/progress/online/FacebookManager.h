#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "records/PlayerRecords.h"

namespace VEY::Platform {
class SignIn;
struct AccessToken;
struct SocialProfile;
}  // namespace VEY::Platform

namespace VEY::Brackwell {

/// Signs the player in to the platform's social network, and knows their name, friends and portraits.
class FacebookManager : public Component {
public:
    static inline Ref<FacebookManager> Inst;

    /// Resumes the last run's session, if there was one.
    void InitFacebookManager();
    void FBLogin();
    /// The player goes on with the same saves, which are no longer synchronised.
    void FBLogout();
    bool IsLoggedIn() const;
    /// Whether the loaded progress belongs to an account, signed in or not; true until any is loaded.
    bool IsConnectedWithFB() const;

    std::optional<Platform::AccessToken> GetAccessToken() const;
    /// Absent when signed out. Never log it.
    String GetAccessTokenString() const;
    void RefreshFbToken();

    /// `UserPictureDefault` until the picture has arrived; the map and the sidebar are told when it does.
    Sprite GetUserPicture(std::int64_t userId);
    /// The network offers no invitations.
    void InviteFriends(bool /*checkPermissions*/) {}
    /// The game stands still while the network's own dialog covers it.
    void OnHideGame(bool isGameShown);

    std::int64_t UserId = 0;
    std::string FullName;
    std::string FirstName;
    std::string Email;
    /// Absent until the network has listed them. A sync fills in how far they have got.
    Map<std::int64_t, FriendData> Friends;
    Sprite UserPictureDefault;

    /// From the link that led to the game's installation.
    std::string InstallSource;
    std::int64_t InstallSourceId = 0;
    bool IsDeferredLinkDone = false;

private:
    void Configure(const Properties& properties) override;
    void OnCreate() override;

    static Platform::SignIn& Network();
    Routine InitFBMobile();
    Routine GetAppLink();
    void DeferredDeepLinkCallback(const std::string& link);
    Routine LogIn();
    void LoginCallback(const std::string& error);
    Routine RefreshToken();

    void StartReadingUserData();
    Routine GetFBUserDataCourutine();
    Routine GetUserInfo();
    bool SpendUserInfoRetry(const std::string& error);
    void ReadProfile(const Platform::SocialProfile& profile);
    void ReadFriends(const Platform::SocialProfile& profile);

    Routine GetUserPictureCourutine(std::int64_t userId);
    void GetUserPictureCallback(std::int64_t userId, const Sprite& picture);

    std::map<std::int64_t, Sprite> UserPictures;
    std::set<std::int64_t> picturesLoading_;
    RoutineHandle loggingIn_;
    RoutineHandle readingUserData_;
    bool initUserAfterSync = false;
    /// For the whole run.
    int getUserInfoRetries = 0;
};

}  // namespace VEY::Brackwell
