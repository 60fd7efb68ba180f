/*
 * Fills in the localized texts of the episode-complete window and, when it is shown, plays a
 * sound, makes the OK button close it and fires the "Crown" trigger on the book's animator.
 */
#include "ui/windows/rewards/EpisodeCompleteWindowScript.h"

#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(EpisodeCompleteWindowScript);

void EpisodeCompleteWindowScript::RefreshWindowContent() {
    const LangData& texts = LangResources::Data();
    SetText("Ribbon/Text", texts.Str_EpisodeComplete);
    SetText("TextCongrats", texts.TextYouHaveCompletedEpisode);
    SetText("OkButton/Text", texts.Str_OK);
}

void EpisodeCompleteWindowScript::OnShow() {
    AudioManager::PlayEffect(Sounds_UI_EpizodeNew);
    Connect("OkButton", [this] { OnCloseButtonClicked(); });
    Child<Animator>("Book").SetTrigger("Crown");
}

}  // namespace VEY::Brackwell
