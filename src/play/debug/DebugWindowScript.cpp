/*
 * Fills the debug window with its buttons and carries out what they ask. The window is drawn on
 * each update, and its switches and number field work directly on fields of the HUD script, which
 * therefore hold the state. A jump to another level waits in `pendingJump_` while the current
 * level still has a result to come, and a later update carries it out.
 */
#include "play/debug/DebugWindowScript.h"

#include "app/GameControllerScript.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "play/cards/CardSpriteList.h"
#include "play/hud/LanternScript.h"
#include "play/hud/PlayUIScript.h"
#include "progress/Api.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {
namespace {

constexpr Vec2 kFirstCorner{200, 0};
constexpr int kHighestLocationId = std::numeric_limits<std::int16_t>::max();
constexpr int kPlentyOfBoosts = 100;
constexpr int kScoreStep = 100;
constexpr float kSlowTimeScale = 0.1f;

// `SkipLevel` works from the current location, so that is set first: with 11 given, the levels
// before 11 are booked as completed and 12 starts.
void StartLocationAfter(int locationId) {
    GameControllerScript& game = *GameControllerScript::Inst;
    const int inPlay = game.CurrentLocation();
    game.SetCurrentLocation(locationId);
    // If nothing starts, the level in play must not be scored as another.
    if (!PlayScript::Inst->SkipLevel()) return game.SetCurrentLocation(inPlay);
    // As its own replay button does: the result belongs to the level that was left.
    GUIControllerScript::Inst->CloseWindow("WindowLevelCompleted");
}

void ApplySlowmo(bool slow) {
    World::Current().timeScale = slow ? kSlowTimeScale : 1;
}

void ApplyMiniCards(bool small) {
    CardSpriteList::UseSpritesForSmallDevices(small);
    const PlayScript& play = *PlayScript::Inst;
    // The joker and the dock card are put into a list of their own so that one loop serves all;
    // either may be null, hence the test below.
    for (const PlayScript::Cards& cards : {play.cards, play.deckPoolCards, {play.joker, play.DockDestCard}}) {
        for (const Ref<CardScript>& card : cards) {
            if (card) card->RefreshCardSprite();
        }
    }
}

}  // namespace

REGISTER_COMPONENT(DebugWindowScript);

void DebugWindowScript::OnCreate() {
    // Leaves `window_` empty, which is why `OnDisable` tests it.
    if (!AppConfig::IsDevBuild()) return Self().Destroy();
    window_.emplace(Self(), kFirstCorner);
}

void DebugWindowScript::OnUpdate() {
    if (pendingJump_ && !PlayScript::Inst->IsResultPending())
        StartLocationAfter(*std::exchange(pendingJump_, {}));
    // Called for a closed window too, since its title row holds the button that opens it.
    window_->Draw("Debug Window", PlayUIScript::Inst->DebugWindowOpen, [this] { DrawContents(); });
}

// No other screen has the switch to end slow motion with.
void DebugWindowScript::OnDisable() {
    if (window_) ApplySlowmo(false);
}

void DebugWindowScript::DrawContents() {
    ToolWindow& window = *window_;
    PlayScript& play = *PlayScript::Inst;
    PlayUIScript& hud = *PlayUIScript::Inst;

    window.Label(fmt::format("FPS: {:.0f}", GameControllerScript::Inst->AvgFPS));
    window.Label("Version: " + Api::GetFullVersionString());
    window.Button("Win", "Win", [&play] { play.CheatWin(); });

    window.Button("AddBoosts", "Add Boosts", [&play] { play.CheatSetBoosts(kPlentyOfBoosts); });
    window.SameRow();
    window.Button("RemoveBoosts", "Remove Boosts", [&play] { play.CheatSetBoosts(0); });

    window.NumberField("Location", hud.DebugLocationInput);
    // Limits what is used, not what was typed: 40000 stays in the field but counts as 32767.
    const int location = std::clamp(hud.DebugLocationInput, 0, kHighestLocationId);
    // With 7 in the field this starts 7, whereas the skip button starts 8.
    window.Button("ReloadLevel", "Reload Level", [this, location] { JumpPast(location - 1); });
    window.SameRow();
    window.Button("SkipLevel", "Skip Level", [this, location] { JumpPast(location); });

    window.Button("AddScore", "Add Score", [&play] { play.AddScore(kScoreStep); });
    window.SameRow();
    window.Button("AddFirefly", "Add firefly", [&play] { play.LanternScript->OnFireflyArrived(); });

    Switch("HideWindows", "Hide Windows: ", hud.DebugHideWindows);
    Switch("Slowmo", "Slowmo: ", hud.DebugSlowmo, ApplySlowmo);
    Switch("MiniCards", "MiniCards: ", hud.DebugMiniCards, ApplyMiniCards);
}

// Leaving a level that is being won would lose the win.
void DebugWindowScript::JumpPast(int locationId) {
    if (!PlayScript::Inst->IsResultPending()) return StartLocationAfter(locationId);
    Api::Log("Debug window: the jump waits for the level's result");
    // A second press while waiting replaces the first.
    pendingJump_ = locationId;
}

void DebugWindowScript::Switch(const std::string& name, const std::string& caption, bool& value,
                               void (*apply)(bool)) {
    // Runs after this method has returned. The captured `value` is the caller's own variable, so
    // it has to outlive the frame; here it is a field of the HUD script.
    window_->Button(name, caption + (value ? "True" : "False"), [&value, apply] {
        value = !value;
        if (apply) apply(value);
    });
}

}  // namespace VEY::Brackwell
