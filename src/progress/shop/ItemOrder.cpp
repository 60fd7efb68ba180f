#include "progress/shop/ItemOrder.h"

#include "BuildSettings.h"
#include "platform/Files.h"
#include "progress/Api.h"
#include "progress/saves/SaveFile.h"

namespace VEY::Brackwell {

namespace {

/// The player's last request that has brought no item, without its token.
constexpr SaveFile kOpenOrder("OpenOrder.bin", BuildSettings::kSaveSalt);

// Trouble with this file must not stand in the way of a purchase.

/// So that it is reported once. The order that it held is lost.
void ReportAndSetAside(const SaveFile& file, std::int64_t userId, const std::exception& damage) {
    const std::string path = file.PathFor(userId);
    Api::LogError("ReadOpenOrder() {} is damaged ({}), and is set aside as {}", path, damage.what(),
                  SetAsideName(path));
    try {
        file.SetAside(userId);
    } catch (const Platform::FileError& error) {
        Api::LogWarning("ReadOpenOrder() {}", error.what());
    }
}

std::optional<BuyItemData> ReadOpenOrder(std::int64_t userId) {
    try {
        return kOpenOrder.Read<BuyItemData>(userId);
    } catch (const Platform::FileError& error) {
        Api::LogWarning("ReadOpenOrder() {}", error.what());
    } catch (const std::runtime_error& damage) {
        ReportAndSetAside(kOpenOrder, userId, damage);
    }
    return std::nullopt;
}

void WriteOpenOrder(BuyItemData request) {
    request.FBAccessToken = {};
    try {
        kOpenOrder.Write(request.FBUserId, request);
    } catch (const std::exception& error) {
        Api::LogWarning("WriteOpenOrder() {}", error.what());
    }
}

bool IsSameItem(const BuyItemData& a, const BuyItemData& b) {
    return a.ItemType == b.ItemType && a.BoostType == b.BoostType && a.Amount == b.Amount &&
           a.EpisodeId == b.EpisodeId;
}

}  // namespace

void ItemOrder::Open() {
    request.BuyRequestDate = Api::UtcNow();
    const std::optional<BuyItemData> earlier = ReadOpenOrder(request.FBUserId);
    if (earlier && IsSameItem(*earlier, request)) request.BuyRequestDate = earlier->BuyRequestDate;
    alreadyApplied ? Close() : WriteOpenOrder(request);
}

std::optional<ItemOrder> ItemOrder::Unfinished(std::int64_t userId) {
    std::optional<BuyItemData> open = ReadOpenOrder(userId);
    // A closed order is kept as the player's id alone.
    if (!open || open->ItemType == ShopItemType{} || open->FBUserId != userId) return std::nullopt;
    ItemOrder order{.request = std::move(*open)};
    // The two share their numbers.
    if (order.request.ItemType == ShopItemType::Boost)
        order.booster = static_cast<GameRewardType>(order.request.BoostType);
    return order;
}

bool ItemOrder::IsForSameItem(const ItemOrder& other) const {
    return IsSameItem(request, other.request);
}

void ItemOrder::Close() const {
    const std::optional<BuyItemData> open = ReadOpenOrder(request.FBUserId);
    if (open && open->BuyRequestDate == request.BuyRequestDate)
        WriteOpenOrder({.FBUserId = request.FBUserId});
}

}  // namespace VEY::Brackwell
