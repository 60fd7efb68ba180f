/*
 * Builds and lays out the column of booster buttons beside the board. SetupBoosts() empties the
 * area, adds a button for each unlocked type in bar order, hides those with nothing to act on and
 * slides the area in. The area's children are the bar's only record: Boosts(), GetBoost() and the
 * refresh methods look the buttons up there each time, so no separate list has to be kept in step.
 */
#include "app/GameControllerScript.h"
#include "features/rewards/BoostScript.h"
#include "play/PlayScript.h"
#include "play/hud/PlayUIScript.h"
#include "progress/Api.h"
#include "ui/GUIControllerScript.h"
#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {
namespace {

// The order here is the order from top to bottom, since buttons are added in it and
// RefreshPositions() stacks children as it finds them.
constexpr GameRewardType kBarOrder[] = {GameRewardType::PlaceJoker,   GameRewardType::AddMoves,
                                        GameRewardType::UnblockCards, GameRewardType::Broom,
                                        GameRewardType::ShowCards,    GameRewardType::Tornado};
/// Tells the unblock reward to open locks, not roses.
constexpr int kKeySkin = 2;

constexpr float kHiddenX = -1.5f;
constexpr float kShownX = 1;
constexpr float kSlideSeconds = 0.25f;
/// All seven buttons must fit between the score and the table.
constexpr float kPitch = Px(74);

Object& Area() {
    return *PlayUIScript::Inst->BoostsArea;
}

}  // namespace

void BoostScript::SetupBoosts() {
    Api::LogDebug("SetupBoosts()");
    ClearBoosts();
    Object& area = Area();
    // The area is placed out of view before it is filled, so that the slide below starts from
    // there.
    area.SetLocalPosition({kHiddenX, 0});

    Object& post = Template::Named("play/boosters/Post").Instantiate(area);
    for (const GameRewardType type : kBarOrder) {
        AddBoostToList(type, type == GameRewardType::UnblockCards ? kKeySkin : 0);
    }
    // With no booster unlocked, the bar gets neither a post nor an inventory button.
    if (Boosts().empty()) {
        post.Destroy();
    } else {
        auto& inventory = Template::Named("play/boosters/InventoryButton").Instantiate<ButtonScript>(area);
        inventory.onClickMethod = [] { GUIControllerScript::Inst->OnInventoryButtonClicked(); };
    }

    // This hides useless buttons and sets the positions, so it has to follow the last child added
    // and come before the slide.
    RefreshAllDisabled(false, true);
    PlayScript::Inst->Level().Animate(area).LocalMoveX(kShownX, kSlideSeconds).Eased(Ease::OutQuad);
}

void BoostScript::ClearBoosts() {
    // Area() dereferences the play UI, so clearing does nothing when there is none.
    if (PlayUIScript::Inst) Area().DestroyChildren();
}

void BoostScript::AddBoostToList(GameRewardType type, int skin) {
    if (!IsBoostUnlocked(type)) return;
    auto& button = Template::Named("play/boosters/BoostButton").Instantiate<BoostScript>(Area());
    button.Self().name = "BoostButton_" + ToString(type);
    // The reward is copied into the button first, because Setup() chooses image, amount and stock
    // by its type. The skin follows the copy, which would overwrite it. IsBoostUnlocked() has
    // already ruled out a missing definition.
    button.GameReward = *GameControllerScript::GetLoadedBoostData(type)->Reward;
    button.GameReward.Skin = static_cast<std::uint8_t>(skin);
    button.Setup();
}

bool BoostScript::IsBoostUnlocked(GameRewardType type) {
    const LoadedBoostData2* definition = GameControllerScript::GetLoadedBoostData(type);
    if (!definition) {
        Api::LogWarning("AddBoostToList() Failed to find boost {} in appData. Boost is disabled.",
                        ToString(type));
        return false;
    }
    const auto& locations = GameControllerScript::Inst->LocationsState;
    // The booster opens once the location it names is completed: with LocationUnlocked at 3, a
    // last completed location of 3 is enough and 2 is not. Without a loaded location state it
    // counts as locked.
    return locations && locations->LastCompletedLocationId >= definition->LocationUnlocked;
}

std::vector<Ref<BoostScript>> BoostScript::Boosts() {
    std::vector<Ref<BoostScript>> buttons;
    if (!PlayUIScript::Inst) return buttons;
    for (const Ref<Object>& child : Area().Children()) {
        if (const Ref<BoostScript> button = child->Get<BoostScript>()) buttons.push_back(button);
    }
    return buttons;
}

Ref<BoostScript> BoostScript::GetBoost(GameRewardType type) {
    for (const Ref<BoostScript>& button : Boosts()) {
        if (button->GameReward.Type == type) return button;
    }
    return {};
}

void BoostScript::RefreshBoostsAmountAvailable() {
    for (const Ref<BoostScript>& button : Boosts()) button->RefreshAmountAvailable();
}

void BoostScript::RefreshAllDisabled(bool /*animate*/, bool hideDisabled) {
    // Each button is told not to lay out the bar, as one pass after the loop does it. A button
    // whose visibility changes still does so itself.
    for (const Ref<BoostScript>& button : Boosts()) button->RefreshDisabled(false, hideDisabled);
    RefreshPositions();
}

void BoostScript::RefreshPositions() {
    Object& area = Area();
    std::vector<Ref<Object>> shown = area.Children();
    // Filtering on ButtonScript, not on BoostScript, gives the inventory button a place in the
    // column as well.
    std::erase_if(shown, [](const auto& child) {
        return !child->IsActiveSelf() || !child->template Get<ButtonScript>();
    });

    const float height = kPitch * static_cast<float>(shown.size());
    area.SetSize({area.Size().x, height});
    // Centres the column on the area's origin. Three buttons give a height of 3 pitches, so the
    // first sits at (3 - 1) / 2 = 1 pitch, the next at 0 and the last at -1.
    float y = (height - kPitch) / 2;
    for (const Ref<Object>& button : shown) {
        button->SetLocalPosition({0, y});
        y -= kPitch;
    }
}

}  // namespace VEY::Brackwell
