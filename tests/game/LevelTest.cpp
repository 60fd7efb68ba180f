/*
 * Brings the game into a level made by the test and makes moves in it, waiting after most of them
 * until the cards have come to rest. OpenLevel stops at the starting window, StartLevel goes on to
 * the finished deal, and the moves and SetDock need that second state.
 */
#include "game/LevelTest.h"

#include "app/GameControllerScript.h"
#include "play/LevelLoader.h"
#include "support/Folders.h"

namespace VEY::Brackwell {

void LevelTest::OpenLevel(const TestLevel& level) {
    // The running game stops before the assets it was started with are rewritten; the driver
    // stays, and Start restarts it.
    if (driver) driver->Quit();
    options.assetFolder = assets_ / "assets";
    level.WriteAssets(kAssetFolder, options.assetFolder);
    Start("GamePlay", level.location);
    WaitForWindow("WindowLevelStarting");
    MarkHelpAsSeen();
}

void LevelTest::MarkHelpAsSeen() {
    // Walks the ids as numbers, both ends included, so the help pages have to stay next to each
    // other in the enum.
    for (auto page = static_cast<int>(SettingsIds::HelpHowToPlay);
         page <= static_cast<int>(SettingsIds::HelpCardOfLife); ++page) {
        GameControllerScript::Inst->SetHelpShown(static_cast<SettingsIds>(page));
    }
}

void LevelTest::StartLevel(const TestLevel& level) {
    OpenLevel(level);
    Wait(1);
    Tap("PlayButton");
    Settle();
}

void LevelTest::StartLevel(const TestLevel& level, int dockRank) {
    StartLevel(level);
    SetDock(dockRank);
}

void LevelTest::SetDock(int rank, int suit) {
    // Drops the value being replaced, so the history must not be empty here.
    Play().destDeckValueHistory.pop_back();
    Play().SetNewDeckDestValue(suit, rank, true);
}

void LevelTest::Settle() {
    WaitUntil([] {
        const bool dealing =
            std::ranges::any_of(Play().cards, [](const auto& card) { return card->FlyiingIn; });
        const bool flying =
            dealing || Play().CardIsBeingPlayed() || LevelLoader::Inst->CardsComingToDeck() > 0;
        // A level that is ending stops the wait at once, even with cards still in the air.
        return Play().CompletingLevel || (!flying && Level().ready);
    });
}

void LevelTest::TapCard(int id) {
    Tap(fmt::format("Card_{}", id));
}

void LevelTest::PlayCard(int id) {
    TapCard(id);
    Settle();
}

void LevelTest::Draw() {
    Tap("DockDeck");
    Settle();
}

void LevelTest::PlayJoker() {
    Tap("Joker");
    Settle();
}

void LevelTest::Undo() {
    // Calls the play directly, with no button tapped and nothing paid.
    Play().UndoAction();
    Settle();
}

CardScript& LevelTest::Card(int id) {
    for (const PlayScript::Cards* list : {&Play().cards, &Play().inactiveCards}) {
        for (const Ref<CardScript>& card : *list) {
            if (card->Id == id) return *card;
        }
    }
    throw DriverError(fmt::format("the level has no card {}", id));
}

}  // namespace VEY::Brackwell
