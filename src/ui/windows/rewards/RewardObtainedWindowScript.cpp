/*
 * Shows one reward as a falling object with its picture and texts. Open stores the reward and the
 * mode before InitWindow, and the item type then picks one of three holders found in Configure.
 * OnShow starts the picture and the text fades, and WindowArrivedToPosition drops the holder in.
 * Rewards in the lantern get delayed texts, a late OK button and an opening animation after
 * landing, while the other two holders skip all of that.
 */
#include "ui/windows/rewards/RewardObtainedWindowScript.h"

#include "app/assets/GameAssetsScript.h"
#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "ui/GUIControllerScript.h"
#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(RewardObtainedWindowScript);

namespace {

constexpr float kDropHeight = 5.66f;
constexpr float kDropSeconds = 0.7f;
constexpr float kLifeLanternX = -0.16f;
constexpr float kLifeLanternScale = 1.4f;

// The lantern's show, counted from the window's opening.
constexpr float kCongratsDelay = 1;
// With a delay of 1 s the congratulation is done at 1.6 s. The name runs from 3.5 s to 4.5 s,
// which is exactly when the OK button begins to appear, so changing one delay means checking the
// others.
constexpr float kCongratsFadeSeconds = 0.6f;
constexpr float kCongratsAlpha = 0.6f;
constexpr float kNameDelay = 3.5f;
constexpr float kNameFadeSeconds = 1;
constexpr float kOkDelay = 4.5f;
constexpr float kOkFadeSeconds = 0.5f;

}  // namespace

void RewardObtainedWindowScript::Open(const Brackwell::RewardScript& reward, ObtainedMode mode,
                                      OpenWindowMethod openMethod) {
    auto& window = GUIControllerScript::Inst->CreateWindow<RewardObtainedWindowScript>(
        GUIControllerScript::WindowRewardObtainedPrefab(), openMethod);
    // Reward and mode must be in place before InitWindow, since the texts, the picture and the
    // choice of holder all depend on them.
    window.RewardScript = reward;
    window.obtainedMode = mode;
    window.InitWindow();
}

void RewardObtainedWindowScript::Configure(const Properties& properties) {
    WindowScript::Configure(properties);
    TextCongrats = Child<Text>("TextCongrats");
    TextReward = Child<Text>("TextReward");
    OkButton = Child<ButtonScript>("OkButton");
    RewardLantern = {Child("RewardLantern"), Child<Image>("RewardLantern/Image")};
    RewardCard = {Child("RewardCard"), Child<Image>("RewardCard/MiddleImage")};
    RewardCollectible = {Child("RewardCollectible"), Child<Image>("RewardCollectible/Mask/Image")};
}

void RewardObtainedWindowScript::RefreshWindowContent() {
    const LangData& texts = LangResources::Data();
    SetText("Ribbon/Text",
            obtainedMode == ObtainedMode::Obtained ? texts.Str_RewardObtained : texts.Str_ItemCollected);
    TextCongrats->SetText(texts.Str_Congratulations + "\n" + texts.Str_YouHaveObtained);
    TextReward->SetText(RewardScript.GetRewardUIText());
    OkButton->SetCaption(texts.Str_OK);
}

void RewardObtainedWindowScript::OnShow() {
    OkButton->onClickMethod = [this] { OnOkButtonClicked(); };
    Run(ShowPicture(HolderOfReward().picture));
    // Cards and collection items stop here, so their texts and OK button stay as the template has
    // them, without any wait.
    if (!ComesFromLantern()) return;

    FadeIn(*TextCongrats, kCongratsAlpha, kCongratsFadeSeconds, kCongratsDelay);
    FadeIn(*TextReward, 1, kNameFadeSeconds, kNameDelay);
    // Inactive until ShowOkButtonAfterDelay turns it on, so the player cannot press it during the
    // lantern's show.
    OkButton->Self().SetActive(false);
    Run(ShowOkButtonAfterDelay(kOkDelay));
}

void RewardObtainedWindowScript::WindowArrivedToPosition() {
    Object& holder = *HolderOfReward().object;
    // A life sits slightly to the left and is drawn larger. The drop below moves only y, so this x
    // offset survives it.
    if (RewardScript.ItemType == ItemType::Life) {
        holder.SetLocalPosition({kLifeLanternX, 0});
        holder.scale = {kLifeLanternScale, kLifeLanternScale};
    }
    AudioManager::PlayEffect(Sounds_UI_MagicDrop);
    holder.SetActive(true);
    // The holder is raised by 5.66 and then tweened back down to local y 0 with a bounce. Its
    // resting height is therefore 0, whatever the template says.
    holder.anchoredPosition.y += kDropHeight;
    const Tween drop = Animate(holder).LocalMoveY(0, kDropSeconds).Eased(Ease::OutBounce);
    if (ComesFromLantern()) drop.OnComplete([this] { OpenLantern(); });
}

bool RewardObtainedWindowScript::ComesFromLantern() const {
    // Compares addresses, not contents. This works because HolderOfReward returns a reference to a
    // member; returning a copy would make it false for every reward.
    return &HolderOfReward() == &RewardLantern;
}

auto RewardObtainedWindowScript::HolderOfReward() const -> const Holder& {
    switch (RewardScript.ItemType) {
        case ItemType::Card: return RewardCard;
        case ItemType::CollectionItem: return RewardCollectible;
        // Any type without a case of its own, such as a life, comes out of the lantern.
        default: return RewardLantern;
    }
}

void RewardObtainedWindowScript::FadeIn(Text& text, float alpha, float seconds, float delay) {
    // Made transparent at once, because the tween waits for its delay and the text would be
    // visible until then.
    text.color.a = 0;
    Animate(text).Fade(alpha, seconds).Delayed(delay).Eased(Ease::InQuad);
}

Routine RewardObtainedWindowScript::ShowPicture(Ref<Image> picture) {
    picture->sprite = RewardScript.GetRewardSprite();
    // Ends here if the sprite is already there. A missing sprite is waited for only with a card;
    // other types keep the empty picture.
    if (picture->sprite || RewardScript.ItemType != ItemType::Card) co_return;
    // A Card of Life is streamed, and nobody tells a window of its arrival.
    co_await Until([] { return !GameAssetsScript::Inst->IsLoading(); });
    // The sprite has to be asked for again, as the first request was answered before loading had
    // finished.
    picture->sprite = RewardScript.GetRewardSprite();
}

Routine RewardObtainedWindowScript::ShowOkButtonAfterDelay(float delay) {
    co_await Seconds(delay);
    Object& button = OkButton->Self();
    button.SetActive(true);
    // Zeroed right after activation, so the button fades in from nothing instead of appearing at
    // full strength.
    button.Require<CanvasGroup>().alpha = 0;
    Animate(button).Fade(1, kOkFadeSeconds);
}

void RewardObtainedWindowScript::OpenLantern() {
    // The drop can finish after the player has begun to close the window; the sound and the
    // animation are then left out.
    if (IsClosing()) return;
    AudioManager::PlayEffect(Sounds_UI_LanternReward);
    RewardLantern.object->Require<Animator>().SetTrigger("AnimIn");
}

}  // namespace VEY::Brackwell
