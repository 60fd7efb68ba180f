/*
 * Lists a fixed set of boosters, one slot each, with picture, name and either a badge with the
 * amount owned or a padlock. An unlocked slot opens the details window, and a locked one explains
 * in its tooltip where the booster is unlocked. RefreshWindowContent can run repeatedly, so
 * AddBoostItem sets both states in full.
 */
#include "ui/windows/shop/InventoryWindowScript.h"

#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "features/rewards/BoostScript.h"
#include "progress/ProgressLoader.h"
#include "ui/widgets/ButtonScript.h"
#include "ui/windows/shop/ItemDetailsWindowScript.h"

namespace VEY::Brackwell {

namespace {

using enum GameRewardType;

// ToString of each entry is also the slot's name under "ContentHolder", so a new entry needs a
// child of that name in the template.
constexpr GameRewardType kSlots[] = {PlaceJoker, AddMoves, UnblockCards, Broom, ShowCards, Tornado};

// Gives an empty text when the booster has no loaded data, and the slot then simply has no hint.
std::string HowToUnlock(GameRewardType type) {
    const LoadedBoostData2* boost = GameControllerScript::GetLoadedBoostData(type);
    if (!boost) return {};
    return LangResources::Fill(LangResources::Data().Inventory_UnlockBoost, "{locId}",
                               boost->LocationUnlocked);
}

}  // namespace

REGISTER_COMPONENT(InventoryWindowScript);

void InventoryWindowScript::RefreshWindowContent() {
    SetText("Ribbon/Text", LangResources::Data().Inventory_Caption);
    for (const GameRewardType type : kSlots) AddBoostItem("ContentHolder/" + ToString(type), type);
}

void InventoryWindowScript::AddBoostItem(const std::string& slotPath, GameRewardType type) {
    auto& slot = Child<ButtonScript>(slotPath);
    // Test mode shows all boosters as unlocked without asking for the player's progress.
    const bool unlocked = TestMode || BoostScript::IsBoostUnlocked(type);
    auto& picture = slot.Child<Image>("ItemImage");
    picture.sprite = BoostScript::GetBoostImage(type);
    picture.material = unlocked ? Material::Normal : Material::Greyed;
    slot.Child<Text>("Name").SetText(BoostScript::GetBoostUIText(type));
    slot.Child("Padlock").SetActive(!unlocked);
    slot.Child("Badge").SetActive(unlocked);
    if (TestMode) return;

    slot.TooltipText = unlocked ? "" : HowToUnlock(type);
    slot.SetCaption(unlocked ? std::to_string(ProgressLoader::Inst->GetBoostData(type).AmountAvailable) : "");
    // Cleared first, so that a locked slot does nothing when clicked, even if an earlier refresh
    // had connected it.
    slot.onClickMethod = nullptr;
    if (unlocked) Connect(slotPath, [type] { ItemDetailsWindowScript::Open(type); });
}

void InventoryWindowScript::OnShow() {
    Connect("CloseButton", [this] { HideWindow(); });
}

}  // namespace VEY::Brackwell
