// The save files. The rules are in rules/.
#include "progress/ProgressLoader.h"

#include "app/text/LangResources.h"
#include "platform/Files.h"
#include "play/hud/LanternScript.h"
#include "play/hud/PlayUIScript.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/online/FacebookManager.h"
#include "progress/rules/Shorthands.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {

using namespace Rules;

REGISTER_COMPONENT(ProgressLoader);

namespace {

// Only the tables that the game uses: those it merely carries are written back as they were read, nil too.
void FillAbsentTables(UserState& user) {
    user.BoostsData.MakePresent();
    user.Announcements.MakePresent();
    user.SettingsDictionary.MakePresent();
}

void FillAbsentTables(LocationsState& locations) {
    locations.LocationsProgress.MakePresent();
    locations.CollectionsProgress.MakePresent();
    // A record stored as nil counts as no record. The tables must be present before they are
    // walked here.
    locations.LocationsProgress.EraseIf([](int, const LocationProgress& progress) { return progress.IsNil; });
    locations.CollectionsProgress.EraseIf(
        [](int, const CollectionProgress& progress) { return progress.IsNil; });
}

// Without a Facebook id the offline one stands in: FBUserId 0 with OfflineUserId 57 is told as
// UserId "57" and OfflineUser "1".
void TellAnalyticsWhoPlays(const UserState& user) {
    const bool offline = user.FBUserId == 0;
    EventLogger::SetAnalyticsUserProperty("UserId",
                                          std::to_string(offline ? user.OfflineUserId : user.FBUserId));
    EventLogger::SetAnalyticsUserProperty("OfflineUser", offline ? "1" : "0");
}

// A state can be loaded while no play screen or lantern exists; there is nothing to refresh then.
void ShowInLantern(int fireflies) {
    if (!PlayUIScript::Inst || !PlayUIScript::Inst->Lantern()) return;
    LanternScript& lantern = *PlayUIScript::Inst->Lantern();
    lantern.Fireflies = fireflies;
    lantern.Refresh();
}

// HandleFileException() logs these three as warnings and shows them to the player whatever the
// source was.
bool IsDiskFullOrForbidden(const Platform::FileError& error) {
    using Kind = Platform::FileError::Kind;
    const Kind kind = error.GetKind();
    return kind == Kind::AccessDenied || kind == Kind::ReadOnly || kind == Kind::DiskFull;
}

/// The sources that write, each named after its operation. A file that cannot be read for another reason
/// is told by the save that it then stands in the way of, if any: a purchases file is checked quietly.
bool IsSave(std::string_view source) {
    // Matches by position, so "SaveUserState" and "UserState.Save" count, but "UserState.Load"
    // does not. A new operation that writes must be named to fit, or its less common failures stay
    // hidden from the player.
    return source.starts_with("Save") || source.ends_with(".Save");
}

/// Words for the player that name what stands in the way of the save.
std::string DiskProblemText(const Platform::FileError& error) {
    const LangData& texts = LangResources::Data();
    switch (error.GetKind()) {
        case Platform::FileError::Kind::DiskFull: return texts.Error_DiskFull_Text;
        case Platform::FileError::Kind::AccessDenied: return texts.Error_UnauthorizedAccessException_Text;
        case Platform::FileError::Kind::ReadOnly: return texts.Error_ReadOnlyDisk_Text;
        default: break;
    }
    // Causes without a text of their own share the general one, filled with the file's name and
    // the reason. The error's what() steps in when it carries no detail.
    const std::string reason = error.Detail().empty() ? error.what() : error.Detail();
    return LangResources::Fill(LangResources::Fill(texts.Error_SaveFailed_Text, "{file}", error.Name()),
                               "{reason}", reason);
}

}  // namespace

// Both saves report file errors to HandleFileException() through a bound `this`, so the loader
// must stay at one address for as long as they may call back.
ProgressLoader::ProgressLoader()
    : userSave_("UserState", std::bind_front(&ProgressLoader::HandleFileException, this)),
      locationsSave_("LocationsState", std::bind_front(&ProgressLoader::HandleFileException, this)) {}

// A second instance returns before it takes over Inst or starts the coroutine, so only the first
// one watches for unfinished orders.
void ProgressLoader::OnCreate() {
    if (Inst) return;
    Inst = this;
    Run(WatchUnfinishedOrderCourutine());
}

bool ProgressLoader::SaveUserState() {
    Api::LogDebug("SaveUserState()");
    const UserState& user = UserStateToSave("SaveUserState");
    return userSave_.Save(user.FBUserId, user);
}

bool ProgressLoader::SaveLocationsState() {
    Api::Log("SaveLocationsState()");
    // The locations state is saved under the user state's id, so that state is fetched first, and
    // made anew if it is missing.
    const std::int64_t userId = UserStateToSave("SaveLocationsState").FBUserId;
    std::optional<LocationsState>& locations = Controller().LocationsState;
    if (!locations) {
        Api::LogError("SaveLocationsState() LocationsState is null!");
        InitNewLocationsState(locations.emplace());
        // The state just made is blank. If the files already hold progress they are marked as
        // protected before the save below, and HasUnreadSaves() reports that mark from then on.
        if (locationsSave_.HoldsProgress(userId)) locationsSave_.Protect(userId);
    }
    return locationsSave_.Save(userId, *locations);
}

// Both saves are tried even if the first fails: SaveUserState() stands left of && so that a failed
// locations save cannot skip it.
bool ProgressLoader::SaveProgress() {
    const bool locationsSaved = SaveLocationsState();
    return SaveUserState() && locationsSaved;
}

// Hands out the controller's state, or puts a new player's there first. The new one has no
// FBUserId from a sign-in, so the folder checked for progress is the anonymous player's.
UserState& ProgressLoader::UserStateToSave(std::string_view source) {
    std::optional<UserState>& user = Controller().UserState;
    if (!user) {
        Api::LogError("{}() UserState is null!", source);
        InitNewUserState(user.emplace());
        if (userSave_.HoldsProgress(user->FBUserId)) userSave_.Protect(user->FBUserId);
    }
    return *user;
}

void ProgressLoader::LoadUserState(std::int64_t userId) {
    std::optional<UserState> loaded = userSave_.Load(userId);
    if (!loaded) {
        InitNewUserState(loaded.emplace());
        // Or the next save would go to the anonymous player's folder, and never be found again.
        loaded->FBUserId = userId;
    }
    FillAbsentTables(*loaded);
    Controller().UserState = std::move(loaded);

    // The state must be in the controller before these steps, which work on the loaded player. For
    // a new state InitNewUserState() has already told analytics, but before FBUserId was filled
    // in; this call replaces that with the right id.
    TellAnalyticsWhoPlays(User());
    CheckAddingNewLives();
    ShowInLantern(User().Fireflies);
}

void ProgressLoader::LoadLocationsState(std::int64_t userId) {
    Api::Log("LoadLocationsState() userId:{}", userId);
    std::optional<LocationsState> loaded = locationsSave_.Load(userId);
    if (!loaded) InitNewLocationsState(loaded.emplace());
    FillAbsentTables(*loaded);
    Controller().LocationsState = std::move(loaded);
}

// Leaves FBUserId to the caller. Lives start at the ceiling, and the clock for regrowing them
// starts at the same moment as the install date. The install source is filled in only if the
// Facebook manager exists by now.
void ProgressLoader::InitNewUserState(UserState& userState) const {
    Api::Log("InitNewUserState()");
    userState.CoinsOwned = 0;
    userState.Fireflies = 0;
    userState.Lives = MAX_LIVES;
    userState.LastLifeAddedDate = userState.InstallDate = Api::UtcNow();
    userState.Announcements.clear();
    userState.BoostsData.clear();
    if (FacebookManager::Inst) {
        userState.InstallSourceId = FacebookManager::Inst->InstallSourceId;
        userState.InstallSource = FacebookManager::Inst->InstallSource;
    }
    TellAnalyticsWhoPlays(userState);
}

// Episode 1 is open and no location is completed. The unlock date is the far-off marker for "no
// wait running", not a real deadline.
void ProgressLoader::InitNewLocationsState(LocationsState& locationsState) const {
    Api::Log("InitNewLocationsState()");
    locationsState.LastUnlockedEpisodeId = 1;
    locationsState.LastCompletedLocationId = 0;
    locationsState.NewCollectibleId = -1;
    locationsState.UnlockEpisodeDate = kNoWaitYet;
}

// One good file of the two is enough. A sign-in relies on this to decide whether anonymous
// progress may become the account's or the account's own saves are loaded instead.
bool ProgressLoader::HasSaves(std::int64_t userId) const {
    return userSave_.HoldsProgress(userId) || locationsSave_.HoldsProgress(userId);
}

bool ProgressLoader::HasUnreadSaves(std::int64_t userId) const {
    return userSave_.IsProtected(userId) || locationsSave_.IsProtected(userId);
}

std::optional<UserState> ProgressLoader::PeekUserState(std::int64_t userId) const {
    return userSave_.Peek(userId);
}

std::optional<LocationsState> ProgressLoader::PeekLocationsState(std::int64_t userId) const {
    return locationsSave_.Peek(userId);
}

// Only a FileError can reach the player; an invalid hash or any other exception is just logged. A
// full disk opens the window even when the source was a read, while a FileError of another kind
// does so only if IsSave() accepts the source.
void ProgressLoader::HandleFileException(std::string_view source, const std::exception& error) {
    const std::string details = fmt::format("source: {}, error: {}", source, error.what());
    const auto* fileError = dynamic_cast<const Platform::FileError*>(&error);
    if (fileError && IsDiskFullOrForbidden(*fileError)) {
        Api::LogWarning("ProgressLoader.HandleFileException() {}", details);
    } else if (error.what() == InvalidHashError::kText) {
        Api::LogError("ProgressLoader.HandleFileException() {}", details);
    } else {
        Api::LogError("ProgressLoader.HandleFileException() Unhandled exception. {}", details);
    }
    // Whatever the disk's reason, a player whose progress is not kept must hear of it.
    if (fileError && (IsDiskFullOrForbidden(*fileError) || IsSave(source))) ShowDiskProblemOnce(*fileError);
}

void ProgressLoader::ShowDiskProblemOnce(const Platform::FileError& error) {
    // One flag serves every cause and both save files: once a full disk has been shown, a later
    // read-only error is only logged.
    if (std::exchange(UnauthorizedAccessExceptionShown, true)) return;
    GUIControllerScript::Inst->ShowInformationWindow(LangResources::Data().Problem_Caption,
                                                     DiskProblemText(error), OpenWindowMethod::OpenNow);
}

}  // namespace VEY::Brackwell
