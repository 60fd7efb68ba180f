/*
 * Confirms a purchase with a picture, a sentence and an amount. Each of the three Open functions
 * creates the window, sets the fields for its kind of goods and only then calls InitWindow.
 * RefreshWindowContent works out from those fields what was bought and passes the matching texts
 * to ShowItem.
 */
#include "ui/windows/shop/ItemBoughtWindowScript.h"

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "features/rewards/BoostScript.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {

namespace {

constexpr float kReceiptVolume = 0.44f;

// The window returned here is not initialized yet; the caller must set its fields and then call
// InitWindow.
ItemBoughtWindowScript& CreateReceipt() {
    return GUIControllerScript::Inst->CreateWindow<ItemBoughtWindowScript>(
        GUIControllerScript::WindowItemBoughtPrefab(), OpenWindowMethod::OpenNow);
}

}  // namespace

REGISTER_COMPONENT(ItemBoughtWindowScript);

void ItemBoughtWindowScript::OpenForCoins(int coins) {
    ItemBoughtWindowScript& window = CreateReceipt();
    window.CoinsRecieved = coins;
    window.InitWindow();
}

void ItemBoughtWindowScript::OpenForBoost(GameRewardType type, int amount) {
    ItemBoughtWindowScript& window = CreateReceipt();
    window.BoostType = type;
    window.AmountReceived = amount;
    window.InitWindow();
}

void ItemBoughtWindowScript::OpenForLives(int lives) {
    ItemBoughtWindowScript& window = CreateReceipt();
    // Lives have a flag of their own, because AmountReceived is shared with boosters and cannot
    // tell the two apart.
    window.LivesRefill = true;
    window.AmountReceived = lives;
    window.InitWindow();
}

void ItemBoughtWindowScript::RefreshWindowContent() {
    const LangData& texts = LangResources::Data();
    // Coins are tested first, then the booster, then the lives. If none is set, for example after
    // OpenForCoins(0), the item area keeps the template's content and just the ribbon and the
    // button get their texts.
    if (CoinsRecieved > 0) {
        ShowItem(Sprite::Named("ui/coins_5"), texts.Str_HeresYourCoins, std::to_string(CoinsRecieved),
                 texts.Str_coinsReceieved);
    } else if (BoostType != GameRewardType::NoReward) {
        // Booster amounts carry an x, so three of them read "3x", while coins and lives are shown
        // as bare numbers.
        ShowItem(BoostScript::GetBoostImage(BoostType), texts.Str_HeresYourBoost,
                 fmt::format("{}x", AmountReceived), texts.Str_boostReceieved);
    } else if (LivesRefill) {
        ShowItem(Sprite::Named("ui/heart_glowing"), texts.Str_YourLiveshaveBeenRefilled,
                 std::to_string(AmountReceived), texts.Str_livesRefilled);
    }
    SetText("Ribbon/Text", texts.Str_GoodChoice);
    SetText("OkButton/Text", texts.Str_OK);
}

// Fills the four parts that all kinds of receipt have in common, which keeps the branches above
// down to their differences.
void ItemBoughtWindowScript::ShowItem(const Sprite& picture, std::string_view sentence,
                                      std::string_view amount, std::string_view kind) {
    Child<Image>("ItemRecieved/ItemImage").sprite = picture;
    SetText("YourItemText", sentence);
    SetText("ItemRecieved/AmountText", amount);
    SetText("ItemRecieved/ReceievedText", kind);
}

void ItemBoughtWindowScript::OnShow() {
    // Played below full volume, unlike effects started without a second argument.
    AudioManager::PlayEffect(Sounds_UI_SuccessReceipt, kReceiptVolume);
    Connect("OkButton", [this] { HideWindow(); });
}

}  // namespace VEY::Brackwell
