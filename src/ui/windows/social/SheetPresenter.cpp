/*
 * Shows the platform's current question as a panel and passes the answer back. Nothing calls in
 * when a question appears or goes: each update compares the service's current sheet with `shown_`
 * and shows or dismisses accordingly. A tap or the back key ends in Answer(), which dismisses the
 * panel before it tells the service. `shown_` is empty as soon as a panel starts to leave, though
 * the panel itself lives until its fade ends.
 */
#include "ui/windows/social/SheetPresenter.h"

#include "app/Game.h"
#include "platform/Sheets.h"
#include "progress/online/FacebookManager.h"
#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(SheetPresenter);

namespace {

using Platform::Sheet;

/// Longer than a window takes to close, so that none is left half gone when the game stands still.
constexpr float kArrivalSeconds = 0.4f;
constexpr float kLeavingSeconds = 0.15f;
constexpr float kRise = Px(60);
constexpr std::size_t kPortraitsInRow = 3;
constexpr Vec2 kFirstPortrait{Px(-180), Px(52)};
constexpr Vec2 kPortraitPitch{Px(180), Px(-152)};
constexpr float kPressedScale = 0.95f;

}  // namespace

void SheetPresenter::OnCreate() {
    if (!Inst) Inst = this;
}

void SheetPresenter::OnUpdate() {
    const Sheet* asked = Game::Services().sheets.Current();
    if (asked && !shown_) Show(*asked);
    if (!asked && shown_) Dismiss();
    if (!shown_) return;
    // With the camera at twice its default size the panel is drawn at scale 2.
    const float zoom = Camera::Main().orthographicSize / Camera::kDefaultSize;
    shown_->Child("Sheet").scale = {zoom, zoom};
}

void SheetPresenter::Show(const Sheet& sheet) {
    const bool signIn = sheet.kind == Sheet::Kind::SignIn;
    shown_ = (signIn ? Template::Named("sheets/SignIn") : Template::Named("sheets/Purchase")).Instantiate();
    shown_->MakePersistent();

    Object& panel = shown_->Child("Sheet");
    panel.Child<Text>("Ribbon/Text").SetText(sheet.title);
    panel.Child<Text>("Note").SetText(sheet.note);
    panel.Child<ButtonScript>("cancel").SetCaption(sheet.cancelLabel);
    Connect(panel.Child("cancel"), std::nullopt);
    AddChoices(sheet);

    // The template's position is where the panel comes to rest; it starts lower and rises to it.
    const float restingY = panel.anchoredPosition.y;
    panel.anchoredPosition.y -= kRise;
    Animate(panel).AnchoredMoveY(restingY, kArrivalSeconds).Eased(Ease::OutCubic);
    arrival_ = Animate(shown_).Fade(1, kArrivalSeconds).OnComplete([this, signIn] {
        // Set only once the panel has fully arrived, so a sign-in dismissed earlier does not
        // report the game as shown again when it was never reported hidden.
        hidesGame_ = signIn;
        if (hidesGame_) FacebookManager::Inst->OnHideGame(/*isGameShown=*/false);
    });
}

void SheetPresenter::AddChoices(const Sheet& sheet) {
    for (std::size_t index = 0; index < sheet.choices.size(); ++index) {
        const Sheet::Choice& choice = sheet.choices[index];
        const bool portrait = !choice.picture.empty();
        const Template look = portrait ? Template::Named("sheets/Portrait") : Template::Named("sheets/Offer");
        Object& button = look.Instantiate(shown_->Child("Sheet"));
        button.name = choice.name;
        button.Require<ButtonScript>().SetCaption(choice.label);
        // The position in `choices` is the answer that Choose() receives, so the list's order
        // matters.
        Connect(button, index);
        if (!portrait) continue;
        button.Child<Image>("Picture").sprite = Sprite::Find(choice.picture);
        // Portraits fill rows of three. Index 4 is in column 1 of row 1, at x = -180 + 180 = 0 and
        // y = 52 - 152 = -100, in Px. Choices without a picture take up an index too.
        const std::size_t row = index / kPortraitsInRow;
        button.anchoredPosition = {
            kFirstPortrait.x + kPortraitPitch.x * static_cast<float>(index % kPortraitsInRow),
            kFirstPortrait.y + kPortraitPitch.y * static_cast<float>(row)};
    }
}

void SheetPresenter::Connect(Object& button, std::optional<std::size_t> choice) {
    ButtonScript& script = button.Require<ButtonScript>();
    script.onClickMethod = [this, choice] { Answer(choice); };
    // A button's own sign of a press is a tween, which stands still with the game.
    script.onPressedMethod = [&button] { button.scale = {kPressedScale, kPressedScale}; };
    script.onPressCancelled = [&button] { button.scale = {1, 1}; };
}

void SheetPresenter::Answer(std::optional<std::size_t> choice) {
    // A second tap, or the back key with no sheet up, finds nothing to answer.
    if (!shown_) return;
    // This comes first so that IsShowing() is already false when the service acts on the answer,
    // and a question that follows can be shown.
    Dismiss();
    Platform::Sheets& sheets = Game::Services().sheets;
    choice ? sheets.Choose(*choice) : sheets.Cancel();
}

void SheetPresenter::Dismiss() {
    // The game has to run again before the fade below, because tweens stand still with it.
    if (std::exchange(hidesGame_, false)) FacebookManager::Inst->OnHideGame(/*isGameShown=*/true);
    arrival_.Kill();
    Object& leaving = *std::exchange(shown_, {});
    // The fading panel must not catch taps meant for what lies beneath or for a new sheet.
    for (const Ref<HitBox>& box : leaving.GetInBranch<HitBox>()) box->enabled = false;
    Animate(leaving).Fade(0, kLeavingSeconds).OnComplete([&leaving] { leaving.Destroy(); });
}

}  // namespace VEY::Brackwell
