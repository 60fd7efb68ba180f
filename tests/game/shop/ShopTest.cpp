/*
 * Brings the running game to a known state around its shop, then acts on it by taps and waits as a
 * player would. Arrive writes coins and lives straight into the loaded user, saves them and
 * restarts, so a test begins from what was saved and not from what was in memory. The helpers that
 * open a window end with a short wait, which lets it settle before the next tap. Both request
 * watchers fill requests_, so starting either one empties what was collected before.
 */
#include "game/shop/ShopTest.h"

#include <fstream>

#include "app/text/LangResources.h"
#include "progress/ProgressLoader.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/SyncManager.h"
#include "ui/GUIControllerScript.h"
#include "ui/windows/shop/GetBoosterWindowScript.h"

namespace VEY::Brackwell {

INSTANTIATE_TEST_SUITE_P(Shop, EitherPlayerTest, testing::Values(Player::Offline, Player::SignedIn),
                         testing::PrintToStringParamName());

// The order matters. The server's answers are awaited before coins and lives are set, and both
// saves come before KillAndReturn, which keeps nothing that is only in memory.
void ShopTest::Arrive(Player player, int coins, Stage stage) {
    Start();
    WaitForStatus("Intro");
    AwaitServer();
    if (stage == Stage::AtSecondEpisode) WinEpisode(1);
    MarkHelpAsSeen();
    User().CoinsOwned = coins;
    User().Lives = 1;
    ProgressLoader::Inst->SaveProgress();
    SyncManager::Inst->SaveSyncData();
    if (player == Player::SignedIn) SignIn();
    KillAndReturn();
}

void ShopTest::WinEpisode(int episodeId) {
    // Saving is put off for each location, so a caller that wants the wins to outlast a restart
    // must save afterwards, as Arrive does.
    for (const auto& location : GameControllerScript::GetMainEpisodeData(episodeId)->Locations)
        ProgressLoader::Inst->AddEventLocationCompleted(location.Id, 1000, 1, /*save=*/false);
}

void ShopTest::SignIn() {
    FacebookManager::Inst->FBLogin();
    Wait(0.5);
    Tap("hare");
    WaitUntil([] { return Controller().IsOnlineUser(); });
    Wait(1);
    GUIControllerScript::Inst->CloseWindow("Information");
}

void ShopTest::SignOut() {
    FacebookManager::Inst->FBLogout();
    GUIControllerScript::Inst->CloseWindow("Information");
}

void ShopTest::KillAndReturn() {
    driver->Kill();
    // Controller() and User() look up the instance at each call, so they serve after this restart
    // as they did before it.
    Start("Map");
    WaitForStatus("Map");
    AwaitServer();
}

void ShopTest::AwaitServer() {
    WaitUntil([] { return Controller().AppStartSuccess == AppStartSuccess::Successful; });
    // Gives a sync time to begin. Without the pause, IsSyncing could still be false because
    // nothing has started, and the next wait would end at once.
    Wait(1);
    WaitUntil([] { return !SyncManager::Inst->IsSyncing(); });
}

void ShopTest::Hurry(float seconds) {
    constexpr float kSpeed = 120;
    World::Current().timeScale = kSpeed;
    // The wait shrinks as the clock speeds up: Hurry(60) waits 0.5 seconds while the timers run on
    // by about 60.
    Wait(seconds / kSpeed);
    World::Current().timeScale = 1;
    Wait(0.2);
}

void ShopTest::OpenCoinShop() {
    Tap("CoinsArea");
    WaitForWindow("WindowGetCoins");
    Wait(0.4);
}

void ShopTest::PayForPack(int pack) {
    Tap(fmt::format("OfferLine{}/GetButton", pack));
    Wait(0.6);
    Tap("Sheet/buy");
}

void ShopTest::PayForPackInVain(Platform::HttpFault fault) {
    // Set before the purchase, so that it is in place when the confirmation goes out.
    Faults().http.Add({fault, "BoughtCoins"});
    OpenCoinShop();
    PayForPack(1);
    Acknowledge(LangResources::Data().CoinPurchaseNotCompleted_Text);
}

void ShopTest::OpenLivesWindow() {
    Tap("LivesArea");
    WaitForWindow("WindowGetMoreLives");
    Wait(0.4);
}

void ShopTest::OpenBoosterWindow() {
    GetBoosterWindowScript::Open(GameRewardType::PlaceJoker);
    Wait(0.4);
}

void ShopTest::OpenLockedEpisode() {
    Controller().SetCurrentEpisode(UnlockedEpisode() + 1);
    GUIControllerScript::Inst->ShowGameStartingWindow(OpenWindowMethod::OpenNow);
    WaitForWindow("WindowEpisodeLocked");
    Wait(0.4);
}

void ShopTest::SpendFreeUndo() {
    User().Lives = ProgressLoader::MAX_LIVES;
    TestLevel level;
    level.AddCards({3, 7, 11});
    level.AddGoal(ObjectiveType::Cards, 3);
    StartLevel(level);
    for (int draw = 0; draw < 4; ++draw) {
        Draw();
        Wait(0.5);
    }
    PressUndo();
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_EQ(Play().UndosUsed, 1);
}

void ShopTest::PressUndo() {
    // Read before the tap, which may change the count. The undo in SpendFreeUndo starts from 0 and
    // is not asked about, the one after it starts from 1 and is, and later ones are not.
    const bool asks = Play().UndosUsed == 1;
    Tap("UndoButton");
    if (asks) {
        Wait(0.5);
        Tap("WindowGetUndo/BUYButton");
    }
    Wait(1);
}

void ShopTest::Acknowledge(const std::string& text) {
    WaitForWindow("WindowInformation");
    Wait(0.4);
    EXPECT_TRUE(Shows(text)) << text;
    Tap("WindowInformation/OkButton");
    Wait(1);
}

bool ShopTest::StoreHoldsPack() const {
    const std::filesystem::path orders = options.dataFolder / "platform/purchases";
    // An empty file counts as no pack, the same as a missing one.
    return std::filesystem::exists(orders) && std::filesystem::file_size(orders) > 0;
}

bool ShopTest::Spins(const std::string& button) const {
    return static_cast<bool>(driver->Find(button + "/Graphics/Button/LoadingCircle"));
}

std::size_t ShopTest::TimesLogged(std::string_view text) const {
    // Counts lines, so a line that holds the text twice still counts once.
    return std::ranges::count_if(driver->LogLines(),
                                 [text](const std::string& line) { return line.find(text) != line.npos; });
}

std::filesystem::path ShopTest::PlayerFile(std::string_view name) const {
    // The folder follows the user id at the time of the call, so ask again after signing in or
    // out.
    return options.dataFolder / std::to_string(User().FBUserId) / name;
}

void ShopTest::Damage(const std::filesystem::path& file) {
    // Opening for both reading and writing keeps the content; writing alone would cut the file to
    // nothing.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(40);
    bytes.put('#');
}

const std::vector<std::string>& ShopTest::WatchRequests(std::string endpoint) {
    requests_.clear();
    Faults().http.Watch([this, endpoint = std::move(endpoint)](std::string_view request) {
        if (request.find(endpoint) != request.npos) requests_.emplace_back(request);
    });
    // The reference stays live: later requests appear in it without another call.
    return requests_;
}

const std::vector<std::string>& ShopTest::WatchRequestsOfNextStarts(std::string endpoint) {
    requests_.clear();
    // Each start has its own driver, so the watch is set anew every time. The inner lambda copies
    // the endpoint, since moving it would leave nothing for the second start, and the list is not
    // cleared between starts.
    options.beforeStart = [this, endpoint = std::move(endpoint)](Driver& game) {
        game.Faults().http.Watch([this, endpoint](std::string_view request) {
            if (request.find(endpoint) != request.npos) requests_.emplace_back(request);
        });
    };
    return requests_;
}

int ShopTest::Jokers() {
    return ProgressLoader::Inst->GetBoostData(GameRewardType::PlaceJoker).AmountAvailable;
}

}  // namespace VEY::Brackwell
