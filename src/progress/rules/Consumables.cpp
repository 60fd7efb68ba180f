// Lives, coins and boosters.
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/ProgressLoader.h"
#include "progress/online/SyncManager.h"
#include "progress/rules/Shorthands.h"
#include "records/SyncRecords.h"

namespace VEY::Brackwell {

using namespace Rules;

namespace {

constexpr int kMostStartsCounted = 32765;
constexpr std::int16_t kFirstBoostStock = 4;
constexpr std::chrono::seconds kLifeCooldown{ProgressLoader::GIVE_LIFE_COOLDOWN_SECONDS};

}  // namespace

void ProgressLoader::AddEventLocationStarted(int locationId) {
    const DateTime now = Api::UtcNow();
    // Decides which counter rises: a location completed before counts as a replay, any other start
    // as an attempt.
    const bool replay = GetLocationProgress(locationId).IsCompleted;
    LocationProgressSync& counters = SyncManager::Inst->GetLocationProgressSync(locationId);
    Raise(replay ? counters.ReplaysCount : counters.AttemptsCount, 1, kMostStartsCounted);
    counters.LastPlayDate = now;

    // Dropping from the full count starts the wait for a new life, so this test has to come before
    // the life is taken. Below the maximum the wait already running goes on, and above it, where
    // AddLives can lead, none starts yet.
    if (User().Lives == MAX_LIVES) {
        User().LastLifeAddedDate = now;
        Api::LogDebug("userState.LastLifeAddedDate was set to : {}", ToString(now));
    }
    Raise(User().Lives, -1);

    SyncManager::Inst->SaveSyncData();
    SaveUserState();
    EventLogger::Inst->LogLocationStart(locationId);
}

void ProgressLoader::CheckAddingNewLives() {
    if (!Controller().UserState || User().Lives >= MAX_LIVES) return;
    UserState& user = User();
    const DateTime now = Api::UtcNow();
    // A calendar that was set back must not make the wait longer than it ever is.
    user.LastLifeAddedDate = std::min(user.LastLifeAddedDate, now);

    // The date moves by one cooldown per life, so the remainder counts towards the next: with room
    // for two, 2.5 cooldowns give 2 lives and leave half a cooldown. After exactly one cooldown no
    // life is due yet.
    while (user.Lives < MAX_LIVES && now - user.LastLifeAddedDate > kLifeCooldown) {
        Api::LogDebug("CheckAddingNewLives() Adding life, seconds from last life: {}",
                      std::chrono::duration_cast<std::chrono::seconds>(now - user.LastLifeAddedDate).count());
        ++user.Lives;
        user.LastLifeAddedDate += kLifeCooldown;
    }
}

void ProgressLoader::AddLives(int amount) {
    // An amount of zero or less still counts as one, and a total below the maximum is then filled
    // up to it.
    Raise(User().Lives, std::max(amount, 1));
    if (User().Lives < MAX_LIVES) User().Lives = MAX_LIVES;
}

BoostData& ProgressLoader::GetBoostData(GameRewardType type) {
    List<BoostData>& boosts = User().BoostsData;
    const auto found = std::ranges::find_if(
        boosts, [&](const BoostData& boost) { return !boost.IsNil && boost.Type == type; });
    if (found != boosts.end()) return *found;

    Api::LogDebug("Boost {} not found creating it now, total boosts: {}", ToString(type), boosts.size());
    // Even a look-up creates the missing boost with its first stock, so using up one of a type not
    // yet listed leaves 3.
    return boosts.emplace_back(BoostData{.Type = type, .AmountAvailable = kFirstBoostStock});
}

void ProgressLoader::AddBoosts(GameRewardType type, int amount) {
    Raise(GetBoostData(type).AmountAvailable, amount);
}

void ProgressLoader::AddEventBoostUsed(GameRewardType type) {
    EventLogger::Inst->LogBoostUse(Controller().CurrentLocation(), type);
    AddBoosts(type, -1);
    SaveUserState();
}

int ProgressLoader::CoinsAfter(const BoughtCoinsResponse& boughtCoinsResponse) const {
    // The server's balance replaces an online player's, whereas offline the amount is added: 100
    // coins and 50 bought make 150.
    if (Controller().IsOnlineUser()) return boughtCoinsResponse.CoinsOwned;
    int coins = Controller().GetCoins();
    Raise(coins, boughtCoinsResponse.Amount);
    return coins;
}

bool ProgressLoader::BoughtCoins(const BoughtCoinsResponse& boughtCoinsResponse) {
    const int coins = CoinsAfter(boughtCoinsResponse);
    Controller().SetCoins(coins);
    EventLogger::Inst->LogCoinsBuy(boughtCoinsResponse.Amount, coins);
    // The result is that of the save alone; the coins are in the balance by then, even when it is
    // false.
    return SaveUserState();
}

}  // namespace VEY::Brackwell
