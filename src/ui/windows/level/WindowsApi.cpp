/*
 * Holds the parts that the level windows share: goal lists, star display, card pictures and the
 * friends' sidebar. Both goal lists empty the area, build each item through CreateGoalItem and end
 * in ArrangeGoalItems, which spaces and scales whatever the area then holds. The card picture and
 * the sidebar arrive later than the call, one by polling and the other after a short delay.
 */
#include "ui/windows/level/WindowsApi.h"

#include <fmt/core.h>

#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "app/text/LangResources.h"
#include "play/hud/GoalScript.h"
#include "progress/online/FacebookManager.h"
#include "ui/GUIControllerScript.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell::WindowsApi {

namespace {

constexpr float kOffsetBesideSidebar = -2.05f;
constexpr Vec2 kSidebarPlace{7.28f, -0.17f};
constexpr float kSidebarDelay = 0.025f;
constexpr float kPicturePollSeconds = 0.1f;

struct GoalLook {
    Sprite ribbon;
    std::string verb;
    std::string object;
};

GoalLook LookOf(ObjectiveType type) {
    const LangData& texts = LangResources::Data();
    switch (type) {
        case ObjectiveType::Butterflies:
            return {Sprite::Named("hud/goals/ribbon/butterflies"), texts.Str_Collect, texts.Str_butterflies};
        case ObjectiveType::Combos:
            return {Sprite::Named("hud/goals/ribbon/combos"), texts.Str_Make, texts.Str_cardsCombo};
        case ObjectiveType::Cards:
            return {Sprite::Named("hud/goals/ribbon/cards"), texts.Str_Collect, texts.Str_cardsFromBoard};
    }
    // A type outside the three cases gets no ribbon and empty words.
    return {};
}

// A combo goal shows its Value in the centre and leaves the ribbon blank; the others show their
// Count on the ribbon. A combo with Value 5 reads 5 in the middle, and 20 cards read 20 on the
// ribbon.
Object& CreateGoalItem(const LoadedObjectiveData2& goal, Object& goalsArea, bool shortVersion) {
    Object& item = GUIControllerScript::WindowGoalPrefab().Instantiate(goalsArea);
    const GoalLook look = LookOf(goal.Type);
    const bool isCombo = goal.Type == ObjectiveType::Combos;
    item.Child<Image>("GoalImage").sprite = GoalScript::ObjectiveSprite(goal.Type);
    item.Child<Image>("Ribbon").sprite = look.ribbon;
    item.Child<Text>("Ribbon/Text").SetText(isCombo ? "" : std::to_string(goal.Count));
    item.Child<Text>("TextCenter").SetText(isCombo ? std::to_string(goal.Value) : "");
    item.Child<Text>("TextBig").SetText(look.verb);
    item.Child<Text>("TextSmall").SetText(look.object);
    item.Child("TextBig").SetActive(!shortVersion);
    item.Child("TextSmall").SetActive(!shortVersion);
    // Hidden by default. The list made from the level's own goals turns it on again with its tick
    // or cross.
    item.Child("CompletedIcon").SetActive(false);
    return item;
}

/// Lays the items out, and makes them smaller where they would run into each other.
std::vector<Ref<Object>> ArrangeGoalItems(Object& goalsArea) {
    std::vector<Ref<Object>> items = goalsArea.Children();
    GUIControllerScript::FitTransformsIntoArea(items, goalsArea);
    for (const Ref<Object>& item : items) {
        // Each item gets an equal share of the width. In an area 600 wide, four items have 150
        // each, so one that needs 200 is scaled to 0.75; two items have 300 each and stay at 1, as
        // nothing is enlarged. An empty area never reaches the division.
        const float room = goalsArea.Size().x / static_cast<float>(items.size());
        // Without its words an item needs only the width of its picture, taken as Px(120), not its
        // full size.
        const float needed = item->Child("TextBig").IsActiveSelf() ? item->Size().x : Px(120);
        item->scale = Vec2{1, 1} * std::min(1.f, room / needed);
    }
    return items;
}

}  // namespace

std::vector<Ref<Object>> GenerateWindowObjectives(const std::vector<LoadedObjectiveData2>& loadedObjectives,
                                                  Object& goalsArea, bool shortVersion) {
    // ArrangeGoalItems takes all children of the area, so items from an earlier refresh would be
    // laid out and returned as well.
    goalsArea.DestroyChildren();
    for (const LoadedObjectiveData2& goal : loadedObjectives) {
        // Goals that GoalScript does not know get no item, so the result can be shorter than the
        // input.
        if (GoalScript::IsKnown(goal)) CreateGoalItem(goal, goalsArea, shortVersion);
    }
    return ArrangeGoalItems(goalsArea);
}

std::vector<Ref<Object>> GenerateWindowObjectives(const std::vector<Ref<GoalScript>>& gameGoals,
                                                  Object& goalsArea) {
    goalsArea.DestroyChildren();
    for (const Ref<GoalScript>& goal : gameGoals) {
        Image& mark =
            CreateGoalItem(goal->LoadedObjectiveData, goalsArea, true).Child<Image>("CompletedIcon");
        mark.sprite = goal->IsCompleted() ? Sprite::Named("hud/goals/yes") : Sprite::Named("hud/goals/no");
        mark.Self().SetActive(true);
    }
    return ArrangeGoalItems(goalsArea);
}

std::string LocationCaption() {
    return fmt::format("{} {}", LangResources::Data().Str_Level,
                       GameControllerScript::Inst->CurrentLocation());
}

void ShowStars(const Object& window, int fullStars) {
    // Every star is set either way, so a refresh with fewer stars also clears the surplus. With
    // two full stars, the fills of 1 and 2 are on and that of 3 is off.
    for (const int star : {1, 2, 3}) {
        window.Child<Image>(fmt::format("Star{}/Fill", star)).enabled = star <= fullStars;
    }
}

Routine ShowCardOfLife(Ref<Image> image, int episodeId) {
    // The assignment is also the test: an empty sprite means that the picture is not there yet,
    // and it is asked for again after 0.1 seconds. A picture that is ready is set without waiting.
    while (!(image->sprite = GameAssetsScript::Inst->GetCardOfLifeSprite(episodeId))) {
        co_await Seconds(kPicturePollSeconds);
    }
}

void AttachTopFriendsSidebar(WindowScript& window) {
    // Both conditions are needed; failing either, the window keeps its usual place.
    if (!GameControllerScript::Inst->IsOnlineUser() || !FacebookManager::Inst->IsLoggedIn()) return;
    window.XOffset = kOffsetBesideSidebar;
    window.SetToArrivedPosition();
    window.After(kSidebarDelay, [&root = window.Self()] {
        // Listed before the sidebar is added, so it is not among them. Moving these parts to the
        // front one after another keeps their own order and leaves the sidebar behind them all.
        const std::vector<Ref<Object>> ownParts = root.Children();
        Template::Named("ui/TopFriendsSidebar").Instantiate(root).SetLocalPosition(kSidebarPlace);
        // Its hinges go under the window's frame.
        for (const Ref<Object>& part : ownParts) part->MoveToFront();
    });
}

}  // namespace VEY::Brackwell::WindowsApi
