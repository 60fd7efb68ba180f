/*
 * Copies the running game into plain structs and arranges for a game to begin at a chosen
 * location. ReadGameState gathers the whole picture from the game's singletons and from Screen,
 * reading afresh at each call. The controller must exist by then, since its pointer is followed
 * unchecked. A start location takes a longer way: StartAtLocation checks it against the content
 * and leaves it with a service, which hands it to the controller's onLoaded once there is a
 * controller, and StandBefore then moves the player.
 */
#include "driver/GameState.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "app/GameControllerScript.h"
#include "app/loaders/MainLoader.h"
#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/Engine.h"
#include "platform/Files.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "play/hud/ComboScript.h"
#include "play/hud/GoalScript.h"
#include "play/hud/ScoreScript.h"
#include "ui/GUIControllerScript.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {
namespace {

// Cards have hit boxes too, but they are reported with the level instead.
bool IsButton(const Object& object) {
    return object.Get<HitBox>() && object.tag != "Card";
}

std::vector<GameState::Button> ReadButtons() {
    std::vector<GameState::Button> buttons;
    for (const Ref<Object>& object : Screen::ActiveObjects()) {
        // The object's own hit box is asked for first because ReachablePixel would also accept one
        // further down the branch, which would list every parent of a button as a button.
        if (!IsButton(*object) || !Screen::ReachablePixel(*object)) continue;
        buttons.push_back({object->Path(), fmt::to_string(fmt::join(Screen::VisibleTexts(*object), " "))});
    }
    return buttons;
}

GameState::Player ReadPlayer(const GameControllerScript& controller) {
    // Until both states are there, the answer is a default player: zeros and no boosters.
    if (!controller.UserState || !controller.LocationsState) return {};
    const UserState& user = *controller.UserState;
    GameState::Player player{
        .userId = user.FBUserId,
        .offlineId = user.OfflineUserId,
        .coins = user.CoinsOwned,
        .lives = user.Lives,
        .fireflies = user.Fireflies,
        .lastCompleted = controller.LocationsState->LastCompletedLocationId,
        .unlockedEpisode = controller.LocationsState->LastUnlockedEpisodeId,
    };
    for (const BoostData& boost : user.BoostsData)
        player.boosters[ToString(boost.Type)] = boost.AmountAvailable;
    return player;
}

// The card can't tell by itself whether something blocks the table, so the caller passes that in
// as tapsCount; when it is false, no card is playable.
GameState::Card ReadCard(const CardScript& card, bool tapsCount) {
    GameState::Card state;
    state.id = card.Id;
    state.rank = card.Rank();
    state.suit = card.Suit();
    state.faceUp = card.isShown;
    state.playable = tapsCount && card.IsPlayable();
    state.box = Screen::BoxOf(card.Self());
    for (const Ref<FeatureScript>& feature : card.GetActiveFeatures()) {
        const LoadedFeatureData2& record = feature->LoadedFeatureData;
        state.features.push_back({static_cast<int>(record.Type), record.Skin, feature->AmountActive});
    }
    return state;
}

/// Puts the player just before a location, whose episode it unlocks.
void StandBefore(int location) {
    GameControllerScript& controller = *GameControllerScript::Inst;
    if (const MainEpisodeData2* episode = GameControllerScript::GetLocationEpisode(location)) {
        std::uint8_t& unlocked = controller.LocationsState->LastUnlockedEpisodeId;
        // Only ever raises the unlock: a player who has episode 5 and is sent to episode 3 keeps
        // 5.
        unlocked = std::max(unlocked, static_cast<std::uint8_t>(episode->Id));
    }
    controller.SetCurrentLocation(location - 1);
}

/// Waits for the controller, which the first frame makes.
struct StartLocation : Service {
    void EndFrame() override {
        // Zero means that nothing is pending, so once the location is handed over the later frames
        // stop here.
        if (location == 0 || !GameControllerScript::Inst) return;
        // The number is bound into the callback by value while the member goes back to zero, so
        // the hook is set once and doesn't read this service later.
        GameControllerScript::Inst->onLoaded = std::bind_front(StandBefore, std::exchange(location, 0));
    }

    int location = 0;
};

// Looks the location up in the game's main data, which is read and parsed anew for the purpose.
bool HasLocation(int location) {
    try {
        const Bytes bytes = Game::Services().assets.Read("Main.bytes").value();
        MainApplicationData2 mainData = MainLoader::DataToMainData(bytes);
        MainLoader::FillDataToMain(mainData, {});
        // The range is checked before the cast, which could wrap: 65537 would become 1 and pass
        // for location 1.
        return std::in_range<std::int16_t>(location) &&
               mainData.LocationsDictionary.contains(static_cast<std::int16_t>(location));
    } catch (const std::exception&) {
        return true;  // the game has its own way of saying that its content is broken
    }
}

}  // namespace

GameState ReadGameState() {
    const GameControllerScript& controller = *GameControllerScript::Inst;
    return {
        .status = ReadStatus(),
        .episode = std::max(controller.CurrentEpisode(), 0),
        .location = controller.CurrentLocation(),
        .windows = ReadWindows(),
        .buttons = ReadButtons(),
        .texts = Screen::VisibleTexts(World::Current().Root()),
        .player = ReadPlayer(controller),
        .level = ReadLevel(),
    };
}

std::string ReadStatus() {
    return ToString(GameControllerScript::Inst->GameStatus());
}

std::vector<std::string> ReadWindows() {
    std::vector<std::string> names;
    for (const Ref<WindowScript>& window : GUIControllerScript::Inst->OpenWindows) {
        if (window) names.push_back(window->Self().name);
    }
    return names;
}

std::optional<GameState::Level> ReadLevel() {
    // The play script alone isn't enough: the status must be Play as well, or there is no level to
    // report.
    if (!PlayScript::Inst || GameControllerScript::Inst->GameStatus() != GameStatus::Play)
        return std::nullopt;
    const PlayScript& play = *PlayScript::Inst;
    const GUIControllerScript& gui = *GUIControllerScript::Inst;
    const bool tapsCount = play.AcceptsMoves() && !gui.IsAnyWindowOpen() && gui.ClosingWindows.empty() &&
                           !gui.IsGameMenuPanelShown();
    // With the last card in flight the list is already empty, yet the move isn't over, so the
    // level isn't ready.
    const bool lastCardIsFlying = play.cards.empty() && play.CardIsBeingPlayed();

    GameState::Level level;
    // Stricter than what makes a card playable: while the deck is still moving, a card can be
    // playable though the level isn't ready.
    level.ready = tapsCount && play.IsDeckRested() && !lastCardIsFlying;
    level.score = play.ScoreScript->Score;
    level.combo = ComboScript::Inst->ComboPoints();
    level.deck = static_cast<int>(play.deckPoolCards.size());
    level.joker = play.HasJoker();
    level.undoGroups = play.UndoMethods.Count();
    level.layout = play.CurrLayoutId;
    level.dock = {play.DockDestCard->Rank(), play.DockDestCard->Suit()};
    for (const Ref<GoalScript>& goal : GoalScript::GetGoals()) {
        const LoadedObjectiveData2& objective = goal->LoadedObjectiveData;
        level.goals.push_back({ToString(objective.Type), goal->collected, objective.Count});
    }
    for (const Ref<CardScript>& card : play.cards) level.cards.push_back(ReadCard(*card, tapsCount));
    return level;
}

void StartAtLocation(Driver& /*driver*/, int location) {
    if (!HasLocation(location)) throw DriverError(fmt::format("there is no location {}", location));
    // Only noted here; it takes effect through the service's EndFrame, so a game already past its
    // loading would be too late for it.
    World::Use<StartLocation>().location = location;
}

}  // namespace VEY::Brackwell
