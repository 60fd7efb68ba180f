#include "progress/online/AccountSwitch.h"

#include "app/GameControllerScript.h"
#include "app/loaders/GlobalSettingsLoader.h"
#include "platform/Files.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "progress/online/LocationInfoCache.h"
#include "progress/online/SyncManager.h"
#include "progress/saves/SaveFile.h"

namespace VEY::Brackwell {
namespace {

bool SaveAll() {
    const bool progressSaved = ProgressLoader::Inst->SaveProgress();
    return SyncManager::Inst->SaveSyncData() && progressSaved;
}

void RememberForNextStart(std::int64_t userId) {
    if (std::exchange(GameControllerScript::Inst->GlobalSettingsLd.LastFBUserId, userId) != userId)
        GlobalSettingsLoader::SaveGlobalSettings();
}

// Until all of it is safe under the new id, the next start must still find it under the old one.
void AdoptAnonymousProgress(std::int64_t userId) {
    GameControllerScript::Inst->UserState->FBUserId = userId;
    if (!SaveAll()) return;
    RememberForNextStart(userId);
    if (!ProgressLoader::Inst->HasUnreadSaves(kAnonymousUser)) AccountSwitch::RemoveAnonymousSaves();
}

void LoadAccount(std::int64_t userId) {
    GameControllerScript& game = *GameControllerScript::Inst;
    SaveAll();
    World::Use<LocationInfoCache>().Clear();
    RememberForNextStart(userId);
    game.LoadUser(userId);
    game.UserState->FBUserId = userId;
    // The server may be slow to answer, or not there at all. A level goes on where it is.
    if (game.GameStatus() != GameStatus::Play) game.InitUser();
}

}  // namespace

bool AccountSwitch::OnFBLoggedIn(std::int64_t userId) {
    const std::int64_t loaded = GameControllerScript::Inst->UserState->FBUserId;
    Api::Log("OnFBLoggedIn() old userID: {}, new userID: {}", loaded, userId);
    if (loaded == userId) {
        RememberForNextStart(userId);
        return false;
    }
    if (loaded == kAnonymousUser && !ProgressLoader::Inst->HasSaves(userId)) {
        AdoptAnonymousProgress(userId);
        return false;
    }
    LoadAccount(userId);
    return true;
}

void AccountSwitch::RemoveAnonymousSaves() {
    try {
        SaveFile::RemoveFolder(kAnonymousUser);
    } catch (const Platform::FileError& error) {
        // Harmless: a later sync brings the same progress again, and the server counts its coins once.
        Api::LogWarning("RemoveAnonymousSaves() {}", error.what());
    }
}

}  // namespace VEY::Brackwell
