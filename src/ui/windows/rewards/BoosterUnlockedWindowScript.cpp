/*
 * Fills the window from BoostType, which supplies the picture, name and tip, and plays the unlock
 * sound and animation when it is shown.
 */
#include "ui/windows/rewards/BoosterUnlockedWindowScript.h"

#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "features/rewards/BoostScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(BoosterUnlockedWindowScript);

void BoosterUnlockedWindowScript::RefreshWindowContent() {
    const LangData& texts = LangResources::Data();
    // BoostType has to be set before this refresh; otherwise the window presents its default,
    // AddMoves.
    Child<Image>("BoostUnlocked/BoostGraphics/Image").sprite = BoostScript::GetBoostImage(BoostType);
    SetText("Ribbon/Text", texts.Str_BoosterUnlocked);
    SetText("BoostUnlocked/BoostText", BoostScript::GetBoostUIText(BoostType));
    SetText("TextBoostTip", BoostScript::GetBoostTip(BoostType));
    SetText("OkButton/Text", texts.Str_OK);
}

void BoosterUnlockedWindowScript::OnShow() {
    Connect("OkButton", [this] { OnCloseButtonClicked(); });
    AudioManager::PlayEffect(Sounds_UI_BoostUnlocked);
    Child<Animator>("BoostUnlocked").SetTrigger("Unlock");
}

}  // namespace VEY::Brackwell
