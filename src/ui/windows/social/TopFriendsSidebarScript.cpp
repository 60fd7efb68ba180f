/*
 * Shows the ranking for one location and copes with scores that are not there yet. Init() asks for
 * the data: if it is there the rows are filled, otherwise a loading circle turns until word comes.
 * Arrival runs Init() again, which then finds the data; failure replaces the circle with a note.
 * `waiting_` tells whether an answer is still due.
 */
#include "ui/windows/social/TopFriendsSidebarScript.h"

#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "progress/online/FacebookManager.h"
#include "records/ServerRecords.h"
#include "ui/GUIControllerScript.h"
#include "ui/windows/social/TopFriendsItemBehavior.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(TopFriendsSidebarScript);

namespace {

constexpr float kSecondsBetweenRows = 0.04f;

}  // namespace

std::vector<Ref<TopFriendsSidebarScript>> TopFriendsSidebarScript::AllShown() {
    auto sidebars = World::Current().Root().GetInBranch<TopFriendsSidebarScript>();
    // Sidebars that have switched themselves off are left out.
    std::erase_if(sidebars, [](const auto& sidebar) { return !sidebar->Self().IsActive(); });
    return sidebars;
}

void TopFriendsSidebarScript::Configure(const Properties&) {
    // The order counts: entry 0 of the ranking goes into row 0, and so on.
    TopFriendsItems = Child("TopFriendsList").GetInBranch<TopFriendsItemBehavior>();
}

void TopFriendsSidebarScript::OnStart() {
    LocationId = GameControllerScript::Inst->CurrentLocation();
    Child<Text>("TopFriendsText").SetText(LangResources::Data().TopFriends_Caption);
    Init();
}

void TopFriendsSidebarScript::Init() {
    Api::LogDebug("TopFriendsSidebarScript.Init() LocationId: {}", LocationId);
    const GameControllerScript& game = *GameControllerScript::Inst;
    if (!game.IsOnlineUser() || !FacebookManager::Inst->IsLoggedIn()) return Self().SetActive(false);

    // Rows from an earlier ranking would otherwise stay below a shorter new one.
    HideAllFriendsItems();
    // Set before the request, because a failure can be reported from inside it, and
    // OnLocationInfoDataUnavailable() ignores failures while nothing is awaited.
    waiting_ = true;
    const LocationInfoData* info = GameAssetsScript::GetLocationInfoData(LocationId, /*forceRefresh=*/false);
    if (!info) {
        // Makes the rows fade in when the scores arrive and Init() runs again.
        wasAlreadyLoaded_ = false;
        // A request that fails at once has ended the wait already.
        if (!waiting_) return;
        Child<Text>("NoScoresText").SetText("");
        // Init() may run again during the wait, and one circle is enough.
        if (!loadingCircle_) loadingCircle_ = GUIControllerScript::LoadingCirclePrefab().Instantiate(Self());
        return;
    }
    waiting_ = false;
    const auto& ranking = info->TopFriendsData;
    Api::LogDebug("TopFriendsSidebarScript.Init() TopFriendsData.Count: {}", ranking.size());
    ShowNote(ranking.empty() ? LangResources::Data().TopFriends_NoScores : "");
    // The shorter list sets the limit: 3 scores in 5 rows leave two rows hidden, and scores beyond
    // the last row are not shown.
    for (std::size_t row = 0; row < std::min(ranking.size(), TopFriendsItems.size()); ++row) {
        // When the player has had to wait, the rows appear in turn: row 0 at once, row 3 after
        // 0.12 seconds.
        TopFriendsItems[row]->Init(ranking[row], ranking[row].UserId == game.UserState->FBUserId,
                                   !wasAlreadyLoaded_, kSecondsBetweenRows * static_cast<float>(row));
    }
}

void TopFriendsSidebarScript::HideAllFriendsItems() {
    for (const Ref<TopFriendsItemBehavior>& row : TopFriendsItems) row->Show(false);
}

void TopFriendsSidebarScript::OnLocationInfoDataLoaded(int locationId) {
    if (locationId == LocationId) Init();
}

void TopFriendsSidebarScript::OnLocationInfoDataUnavailable(int locationId) {
    // A failure for another location, or one that comes when scores are already shown, must not
    // put a note over them.
    if (locationId != LocationId || !waiting_) return;
    waiting_ = false;
    ShowNote(LangResources::Data().TopFriends_Unavailable);
}

/// The wait is over: the note says why no rows are shown, if none are.
void TopFriendsSidebarScript::ShowNote(const std::string& text) {
    // The reference is emptied along with the circle, so that a later wait can make a new one.
    if (loadingCircle_) std::exchange(loadingCircle_, {})->Destroy();
    Child<Text>("NoScoresText").SetText(text);
}

void TopFriendsSidebarScript::OnUserPictureLoaded(std::int64_t userId, const Sprite& sprite) {
    // A picture for someone who has no row is dropped.
    const auto row =
        std::ranges::find(TopFriendsItems, userId, [](const auto& each) { return each->UserId; });
    if (row != TopFriendsItems.end()) (*row)->UpdateUserImage(sprite);
}

}  // namespace VEY::Brackwell
