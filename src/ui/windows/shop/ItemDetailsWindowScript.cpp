/*
 * Describes one booster and shows how many the player has. Open stores the type before InitWindow,
 * and the texts, the picture and the amount are all looked up from it. The button for more leads
 * on to the shop window for the same booster.
 */
#include "ui/windows/shop/ItemDetailsWindowScript.h"

#include "app/text/LangResources.h"
#include "features/rewards/BoostScript.h"
#include "progress/ProgressLoader.h"
#include "ui/GUIControllerScript.h"
#include "ui/windows/shop/GetBoosterWindowScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(ItemDetailsWindowScript);

void ItemDetailsWindowScript::Open(GameRewardType boostType) {
    GUIControllerScript& gui = *GUIControllerScript::Inst;
    // Looks the window up by name, so a second click on a slot does not stack another copy on top.
    if (gui.GetWindow("ItemDetails")) return;
    auto& window = gui.CreateWindow<ItemDetailsWindowScript>(GUIControllerScript::WindowItemDetailsPrefab(),
                                                             OpenWindowMethod::OpenNow);
    window.BoostType = boostType;
    window.InitWindow();
}

void ItemDetailsWindowScript::RefreshWindowContent() {
    SetText("Ribbon/Text", BoostScript::GetBoostUIText(BoostType));
    SetText("TextDescription", BoostScript::GetBoostTip(BoostType));
    SetText("GetMoreButton/Text", LangResources::Data().ItemDetails_GetMore);
    Child<Image>("ItemImage").sprite = BoostScript::GetBoostImage(BoostType);
    // The amount comes from the player's progress, which test mode does not touch; the template's
    // number stays.
    if (!TestMode)
        SetText("TextItemAmount",
                std::to_string(ProgressLoader::Inst->GetBoostData(BoostType).AmountAvailable));
}

void ItemDetailsWindowScript::OnShow() {
    Connect("CloseButton", [this] { HideWindow(); });
    Connect("GetMoreButton", [this] { OnGetMoreClicked(); });
}

void ItemDetailsWindowScript::OnGetMoreClicked() {
    // The type is handed over before this window starts to hide.
    GetBoosterWindowScript::Open(BoostType);
    HideWindow();
}

}  // namespace VEY::Brackwell
