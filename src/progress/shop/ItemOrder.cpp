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

/// The player's order that has brought nothing.
std::optional<BuyItemData> ReadOpen(const UserState& player) {
    std::optional<BuyItemData> kept = ReadOpenOrder(player.FBUserId);
    // A closed order is kept as the player's id alone.
    if (!kept || kept->ItemType == ShopItemType{} || kept->FBUserId != player.FBUserId) return std::nullopt;
    // The game stopped after saving the item and before closing its order.
    if (kept->BuyRequestDate == player.LastOrderGiven) {
        WriteOpenOrder({.FBUserId = player.FBUserId});
        return std::nullopt;
    }
    return kept;
}

bool IsSameItem(const BuyItemData& a, const BuyItemData& b) {
    return a.ItemType == b.ItemType && a.BoostType == b.BoostType && a.Amount == b.Amount &&
           a.EpisodeId == b.EpisodeId;
}

}  // namespace

void ItemOrder::Open(const UserState& player) {
    request.BuyRequestDate = Api::UtcNow();
    const std::optional<BuyItemData> earlier = ReadOpen(player);
    if (earlier && IsSameItem(*earlier, request)) request.BuyRequestDate = earlier->BuyRequestDate;
    alreadyApplied ? Close() : WriteOpenOrder(request);
}

void ItemOrder::NoteGivenIn(UserState& player) const {
    // One bought on the device has never been kept; an undo is not saved with its level, which a power cut
    // takes away.
    if (request.BuyRequestDate != kMinDate && request.ItemType != ShopItemType::Undo)
        player.LastOrderGiven = request.BuyRequestDate;
}

std::optional<ItemOrder> ItemOrder::Unfinished(const UserState& player) {
    std::optional<BuyItemData> open = ReadOpen(player);
    if (!open) return std::nullopt;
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
