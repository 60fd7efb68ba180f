/*
 * Sells one booster in bundles. Open stores the booster type before InitWindow, and Configure
 * collects the template's offer lines. RefreshWindowContent then pairs these lines in order with
 * the bundles of the matching shop item. Each filled line gets a buy button that passes its own
 * amount and cost to ProgressLoader.
 */
#include "ui/windows/shop/GetBoosterWindowScript.h"

#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "features/rewards/BoostScript.h"
#include "features/rewards/GameRewardScript.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(GetBoosterWindowScript);

void GetBoosterWindowScript::Open(GameRewardType boostType) {
    auto& window = GUIControllerScript::Inst->CreateWindow<GetBoosterWindowScript>(
        GUIControllerScript::WindowGetBoostPrefab(), OpenWindowMethod::OpenNow);
    // Set before InitWindow, or the window could be filled for the default AddMoves.
    window.BoostType = boostType;
    window.InitWindow();
}

void GetBoosterWindowScript::Configure(const Properties& properties) {
    ShopWindowScript::Configure(properties);
    OfferLines = Self().Children();
    // Keeps just the direct children whose names begin with "OfferLine", in their order in the
    // template. That order decides which bundle each line shows.
    std::erase_if(OfferLines, [](const Ref<Object>& child) { return !child->name.starts_with("OfferLine"); });
}

void GetBoosterWindowScript::RefreshWindowContent() {
    if (TestMode) return;
    SetText("Ribbon/Text", LangResources::Data().GetBoosterCaption);
    const ShopItem* item =
        GameControllerScript::GetShopItem(ShopItemType::Boost, BoostScript::GetBoostTypeLD(BoostType));
    // Without a shop item there is nothing to sell, so the window logs the error and hides instead
    // of showing the template's samples.
    if (!item) {
        Api::LogError("GetBoosterWindowScript.RefreshWindowContent() boost {} has no shop item!",
                      ToString(BoostType));
        return HideWindow();
    }

    // The iterator is shared by both loops. With three bundles and four lines, the first loop
    // fills three and the second hides the fourth; with five bundles, the fifth is passed over.
    auto line = OfferLines.begin();
    for (const auto& [amount, cost] : item->Bundles) {
        if (line != OfferLines.end()) SetupOfferLine(**line++, amount, cost);
    }
    // Their sample prices would be offers that nobody can take.
    for (; line != OfferLines.end(); ++line) (*line)->SetActive(false);
    SetText("BoostOffer/BoostText", GameRewardScript::GetGameRewardUIText(BoostType));
}

void GetBoosterWindowScript::SetupOfferLine(Object& offerLine, int pcs, int cost) {
    const LangData& texts = LangResources::Data();
    offerLine.Child<Text>("TextAmount").SetText(fmt::format("{}x", pcs));
    offerLine.Child<Text>("TextForCost").SetText(fmt::format("{} {}", texts.GetBoosterFor, cost));
    offerLine.Child<Image>("BoostImage").sprite = GameRewardScript::GetGameRewardSprite(BoostType);
    Api::LogDebug("SetupOfferLine() Startin delegat");
    // The button is addressed by path from the line's name, so the names of the lines must be
    // unique. Amount and cost are captured by value because the handler runs long after this call
    // has returned.
    SetUpBuyButton(offerLine.name + "/GetButton", texts.GetBoosterGetButton, [this, pcs, cost] {
        Api::Log("OnOfferGetClicked()");
        const bool started = ProgressLoader::Inst->BuyBoost(BoostType, pcs, cost);
        if (started) Api::Log("OnOfferGetClicked() refreshing button");
        return started;
    });
}

void GetBoosterWindowScript::OnShow() {
    Connect("CloseButton", [this] { HideWindow(); });
}

}  // namespace VEY::Brackwell
