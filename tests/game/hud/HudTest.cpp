/*
 * Takes a level from its starting window to a dealt board and out again on behalf of the HUD
 * tests. `Open` stores the location and goals in `board`, so other changes to `board` must come
 * before it.
 */
#include "game/hud/HudTest.h"

#include "app/GameControllerScript.h"
#include "play/PlayScript.h"

namespace VEY::Brackwell {

TestLevel HudTest::Jokers(int count) {
    TestLevel level;
    level.record.DeckCards = 2;
    level.record.StarScoresList = {200, 400, 600};
    for (int i = 0; i < count; ++i) level.AddCard().Type = kJokerCardType;
    return level;
}

void HudTest::Open(int location, std::vector<LoadedObjectiveData2> goals) {
    board.location = static_cast<std::int16_t>(location);
    board.goals = std::move(goals);
    OpenLevel(board);
}

void HudTest::Begin(int location, std::vector<LoadedObjectiveData2> goals) {
    Open(location, std::move(goals));
    Tap("PlayButton");
    WaitForDeal();
}

void HudTest::WaitForDeal() {
    // `Inst` is tested first because it can still be null while the level loads.
    WaitUntil([] { return PlayScript::Inst && PlayScript::Inst->AcceptsMoves() && ReadWindows().empty(); });
    Settle();
}

void HudTest::PlayCards(int count) {
    // The front card is looked up anew each time, since a play takes it off the list.
    for (int i = 0; i < count; ++i) PlayCard(Level().cards.front().id);
}

void HudTest::GiveUp() {
    driver->PressKey("Escape");
    Tap("YesButton");
    WaitForWindow("WindowLevelFailed");
    Wait(0.5);
}

void HudTest::DoubleTap(std::string_view path) {
    Wait(0.5);
    // Worked out once, so the second tap lands there even if the first removed the target.
    const Vec2 pixel = Camera::Main().WorldToScreen(Find(path).Position());
    driver->Tap(pixel);
    driver->Tap(pixel);
}

std::string HudTest::TextOf(std::string_view path) const {
    return Find(path).Require<Text>().GetText();
}

UserState& HudTest::User() {
    return *GameControllerScript::Inst->UserState;
}

}  // namespace VEY::Brackwell
