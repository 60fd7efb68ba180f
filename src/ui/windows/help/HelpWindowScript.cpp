/*
 * Runs a help window with one page visible at a time, a row of dots and buttons to leaf through.
 * `Configure` collects the pages in the order of the `HelpPageData` table, and that shared index
 * ties together page, dot and unlock location. Opening at a page, turning and refreshing the
 * content all end in `RefreshPages`, which makes the dots on its first run and then derives
 * everything visible from `ActivePage` and the unlock flags.
 */
#include "ui/windows/help/HelpWindowScript.h"

#include <stdexcept>

#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "ui/widgets/ButtonScript.h"
#include "ui/windows/help/HelpPageData.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(HelpWindowScript);

namespace {

constexpr float kDotSpacing = 0.85f;
constexpr float kPictureFadeSeconds = 0.15f;

using TextField = std::string LangData::*;

// Names the fields of a page's texts, not the texts themselves, so each lookup reads from the
// language data in use at that moment.
struct PageTexts {
    SettingsIds page;
    TextField caption;
    TextField body;
};

// Each page in the `HelpPageData` table needs a row here: `RefreshWindowContent` looks all of them
// up, and `TextsOf` throws for an id without one.
constexpr PageTexts kPageTexts[] = {
    {SettingsIds::HelpHowToPlay, &LangData::Help_HowToPlay_Caption, &LangData::Help_HowToPlay_Text1},
    {SettingsIds::HelpScore, &LangData::Help_Score_Caption, &LangData::Help_Score_Text1},
    {SettingsIds::HelpGoals, &LangData::Help_Goals_Caption, &LangData::Help_Goals_Text1},
    {SettingsIds::HelpFireflies, &LangData::Help_Fireflies_Caption, &LangData::Help_Fireflies_Text1},
    {SettingsIds::HelpBoosters, &LangData::Help_Boosters_Caption, &LangData::Help_Boosters_Text1},
    {SettingsIds::HelpCombo, &LangData::Help_Combo_Caption, &LangData::Help_Combo_Text1},
    {SettingsIds::HelpCardOfLife, &LangData::Help_CardOfLife_Caption, &LangData::Help_CardOfLife_Text1},
};

// Paths start at the window, and their first part must match the "Page" children that `Configure`
// looks up.
constexpr std::pair<std::string_view, TextField> kPictureLabels[] = {
    {"PageHowToPlay/GameplayImage/TextDeck", &LangData::Help_HowToPlay_ImageTextDeck},
    {"PageHowToPlay/GameplayImage/TextDock", &LangData::Help_HowToPlay_ImageTextDock},
    {"PageHowToPlay/GameplayImage/TextPlayboard", &LangData::Help_HowToPlay_ImageTextPlayboard},
    {"PageScore/GameplayImage/TextScore", &LangData::Help_Score_ImageTextScore},
    {"PageGoals/GameplayImage/TextLevelGoals", &LangData::Help_Goals_ImageTextLevelGoals},
    {"PageFireflies/GameplayImage/TextFirefly", &LangData::Help_Fireflies_ImageFirefly},
    {"PageFireflies/GameplayImage/TextLantern", &LangData::Help_Fireflies_ImageLantern},
    {"PageBoosters/GameplayImage/TextBoosters", &LangData::Help_Boosters_ImageBoosters},
    {"PageCombo/GameplayImage/TextComboIndicator", &LangData::Help_Combo_ImageComboIndicator},
    {"PageCardOfLife/GameplayImage/TextCardOfLife", &LangData::Help_CardOfLife_ImageTextCardOfLife},
};

const PageTexts& TextsOf(SettingsIds helpId) {
    const auto* texts = std::ranges::find(kPageTexts, helpId, &PageTexts::page);
    if (texts == std::end(kPageTexts)) throw std::out_of_range("helpId is no help page: " + ToString(helpId));
    return *texts;
}

// Without a saved state this is 1, the first location. With 9 as the last completed one it is 10,
// which unlocks the page on boosters.
int NextLocationOfPlayer() {
    const std::optional<LocationsState>& locations = GameControllerScript::Inst->LocationsState;
    return (locations ? locations->LastCompletedLocationId : 0) + 1;
}

}  // namespace

void HelpWindowScript::Configure(const Properties& properties) {
    WindowScript::Configure(properties);
    NextButton = Child<ButtonScript>("NextButton");
    PreviousButton = Child<ButtonScript>("PreviousButton");
    PlayButton = Child<ButtonScript>("PlayButton");
    PagesTracker = Child("PagesTracker");
    for (const HelpPageData& data : HelpPageData::GetHelpPagesDatas()) {
        Object& page = Child(fmt::format("Page{}", data.TransformName));
        Pages.push_back({data.Page, page, page.Child<Image>("GameplayImage")});
    }
}

void HelpWindowScript::PreparePagesOnce() {
    // The first page's dot marks the work as done. It can't be repeated, as each run would clone
    // more dots.
    if (Pages.front().TrackerTrans) return;
    Object& firstDot = PagesTracker->Child("Page1");
    const float firstX = -(kDotSpacing * static_cast<float>(Pages.size()) - 1) / 2;
    for (std::size_t index = 0; index < Pages.size(); ++index) {
        // The template holds a single dot, which serves the first page; the others are clones of
        // it in the same parent.
        Object& dot = index == 0 ? firstDot : firstDot.Clone(PagesTracker);
        dot.name = fmt::format("Page{}", index + 1);
        dot.anchoredPosition.x = firstX + kDotSpacing * static_cast<float>(index);
        Pages[index].TrackerTrans = dot;
        // The index is valid in both lists because `Configure` added one page for each row of the
        // table, in order.
        Pages[index].IsUnlocked =
            NextLocationOfPlayer() >= HelpPageData::GetHelpPagesDatas()[index].UnlockLocationId;
    }
}

void HelpWindowScript::OnShow() {
    Connect("CloseButton", [this] { OnCloseButtonClicked(); });
    PlayButton->onClickMethod = [this] { OnCloseButtonClicked(); };
    NextButton->onClickMethod = [this] { OnNextButtonClicked(); };
    PreviousButton->onClickMethod = [this] { OnPreviousButtonClicked(); };

    // `SetPage` marks its page as shown, so this answer depends on `OnShow` running before
    // `SetPage` is called for that page.
    const bool offersPlay =
        IsAutoShown && !GameControllerScript::Inst->WasHelpShown(SettingsIds::HelpHowToPlay);
    PlayButton->Self().SetActive(offersPlay);
    // The dots give way to the Play button, so the two are never switched on together here.
    PagesTracker->SetActive(!offersPlay);
}

// Opens a page without asking whether it is unlocked, unlike `TurnTo`, and records it as shown. An
// unknown page is logged and the current one stays.
void HelpWindowScript::SetPage(SettingsIds page) {
    const auto found = std::ranges::find(Pages, page, &HelpPage::Page);
    if (found == Pages.end()) {
        Api::LogError("HelpWindowScript.SetPage() page: '{}' was not found!", ToString(page));
    } else {
        GameControllerScript::Inst->SetHelpShown(page);
        ActivePage = static_cast<int>(found - Pages.begin());
    }
    RefreshPages();
}

// The placeholders for emphasis become colour tags, so the result has to be shown with
// `SetMarkup`; `SetText` is used for the captions, which have none.
std::string HelpWindowScript::GetHelpText(SettingsIds helpId) {
    const std::string& body = LangResources::Data().*TextsOf(helpId).body;
    return LangResources::Fill(LangResources::Fill(body, "{emp}", "<color=#ffecac>"), "{empend}", "</color>");
}

void HelpWindowScript::RefreshWindowContent() {
    // Makes sure that the dots exist and the right page is active before the texts are filled in.
    // Texts go to hidden pages too, so turning a page needs no new lookup.
    RefreshPages();
    const LangData& texts = LangResources::Data();
    for (const HelpPage& page : Pages) {
        page.PageTrans->Child<Text>("TextCaption").SetText(texts.*TextsOf(page.Page).caption);
        page.PageTrans->Child<Text>("Text1").SetMarkup(GetHelpText(page.Page));
    }
    for (const auto& [path, field] : kPictureLabels) SetText(path, texts.*field);
    PlayButton->SetCaption(texts.Str_Play);
}

void HelpWindowScript::RefreshPages() {
    PreparePagesOnce();
    for (const HelpPage& page : Pages) {
        const bool active = &page == &Pages[ActivePage];
        page.PageTrans->SetActive(active);
        // A page opened before its unlock still gets a lit dot while it is the active one.
        page.TrackerTrans->Child("Enabled").SetActive(active || page.IsUnlocked);
        page.TrackerTrans->Child("Marker").SetActive(active);
    }
    // At either end the neighbour's index is out of range, so the button goes inactive: with seven
    // pages, the last has index 6 and `CanTurnTo(7)` is false.
    NextButton->SetButtonActive(CanTurnTo(ActivePage + 1), true);
    PreviousButton->SetButtonActive(CanTurnTo(ActivePage - 1), true);
    RefreshPageImages();
}

void HelpWindowScript::RefreshPageImages() {
    for (const HelpPage& page : Pages) {
        // Unlocked pages get their picture before they are turned to; locked ones are left out, so
        // their sprites are not requested early.
        const bool canBeSeen = page.IsUnlocked || &page == &Pages[ActivePage];
        // A picture that is already there is left alone, or each refresh would fade it in again.
        if (!canBeSeen || page.Picture->sprite) continue;
        page.Picture->sprite = GameAssetsScript::Inst->GetHelpSprite(page.Page);
        page.Picture->color = kClearWhite;
        // If no sprite was found, the image stays clear and the next refresh asks again.
        if (page.Picture->sprite) Animate(page.Picture).Fade(1, kPictureFadeSeconds);
    }
}

bool HelpWindowScript::CanTurnTo(int index) const {
    // The range is tested first, since callers pass -1 and the page count as well.
    return index >= 0 && index < std::ssize(Pages) && Pages[index].IsUnlocked;
}

void HelpWindowScript::TurnTo(int index) {
    // Checked here as well as on the buttons, so an index out of range or a locked page changes
    // nothing.
    if (!CanTurnTo(index)) return;
    ActivePage = index;
    RefreshPages();
    // Comes after `RefreshPages`, which has just activated the page; the animation needs an active
    // object to play on.
    Pages[index].PageTrans->Require<Animator>().SetTrigger("Turn");
}

}  // namespace VEY::Brackwell
