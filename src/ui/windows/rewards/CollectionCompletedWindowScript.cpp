/*
 * Congratulates the player on a completed collection and offers to view it on the map. The buttons
 * are connected and arranged when the window is shown, while the sound and the opening chest wait
 * until it has arrived in place.
 */
#include "ui/windows/rewards/CollectionCompletedWindowScript.h"

#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "ui/map/MapScript.h"
#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(CollectionCompletedWindowScript);

void CollectionCompletedWindowScript::RefreshWindowContent() {
    const LangData& texts = LangResources::Data();
    SetText("Ribbon/Text", texts.Str_CollectionCompleted);
    SetText("TextCongrats", texts.Str_Congratulations + " " + texts.Str_YouHaveCompletedCollection);
    SetText("OkButton/Text", texts.Str_OK);
    SetText("ViewButton/Text", texts.Button_View);
}

void CollectionCompletedWindowScript::OnShow() {
    Object& okButton = Connect("OkButton", [this] { OnOkButtonClicked(); }).Self();
    Object& viewButton = Connect("ViewButton", [this] { OnViewButtonClicked(); }).Self();
    // In a level there is no book to turn.
    if (GameControllerScript::Inst->GameStatus() != GameStatus::Play) return;
    viewButton.SetActive(false);
    // With the view button gone, the remaining one moves to the horizontal zero of its anchor.
    okButton.anchoredPosition.x = 0;
}

void CollectionCompletedWindowScript::WindowArrivedToPosition() {
    AudioManager::PlayEffect(Sounds_UI_SuccessReceipt);
    Child<Animator>("Chest").SetTrigger("Open");
}

void CollectionCompletedWindowScript::OnViewButtonClicked() {
    // The map may not exist at this point. The click is then only logged, and the window closes
    // just the same.
    if (MapScript::Inst) {
        MapScript::Inst->OnCollectionsButtonClicked();
    } else {
        Api::LogWarning("Want to show collections but map is not shown yet.");
    }
    HideWindow();
}

}  // namespace VEY::Brackwell
