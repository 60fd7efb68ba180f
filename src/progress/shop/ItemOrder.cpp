#include "progress/shop/ItemOrder.h"

#include "BuildSettings.h"
#include "platform/Files.h"
#include "progress/Api.h"
#include "progress/saves/SaveFile.h"

namespace VEY::Brackwell {

namespace {

/// The player's last order of an item other than an undo that has brought nothing, without its token. Before
/// undos had a file of their own, it held them too.
constexpr SaveFile kOpenOrder("OpenOrder.bin", BuildSettings::kSaveSalt);
/// The player's last paid undo that has brought nothing.
constexpr SaveFile kOpenUndo("OpenUndo.bin", BuildSettings::kSaveSalt);

bool IsUndo(const BuyItemData& request) {
    return request.ItemType == ShopItemType::Undo;
}

const SaveFile& FileFor(bool undo) {
    return undo ? kOpenUndo : kOpenOrder;
}

// Trouble with these files must not stand in the way of a purchase.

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

std::optional<BuyItemData> Read(const SaveFile& file, std::int64_t userId) {
    try {
        return file.Read<BuyItemData>(userId);
    } catch (const Platform::FileError& error) {
        Api::LogWarning("ReadOpenOrder() {}", error.what());
    } catch (const std::runtime_error& damage) {
        ReportAndSetAside(file, userId, damage);
    }
    return std::nullopt;
}

void Write(const SaveFile& file, BuyItemData request) {
    request.FBAccessToken = {};
    try {
        file.Write(request.FBUserId, request);
    } catch (const std::exception& error) {
        Api::LogWarning("WriteOpenOrder() {}", error.what());
    }
}

/// The order in the player's file for undos, or for the other items; none if that is closed.
std::optional<BuyItemData> ReadKept(bool undo, std::int64_t userId) {
    std::optional<BuyItemData> kept = Read(FileFor(undo), userId);
    if (undo && !kept) kept = Read(kOpenOrder, userId);
    if (!kept || kept->ItemType == ShopItemType{} || IsUndo(*kept) != undo) return std::nullopt;
    return kept;
}

/// An open undo from before undos had a file of their own, rather than be lost to another item.
void MoveOldUndo(std::int64_t userId) {
    if (Read(kOpenUndo, userId)) return;
    if (const std::optional<BuyItemData> old = Read(kOpenOrder, userId); old && IsUndo(*old))
        Write(kOpenUndo, *old);
}

void Keep(const BuyItemData& request) {
    if (!IsUndo(request)) MoveOldUndo(request.FBUserId);
    Write(FileFor(IsUndo(request)), request);
}

/// Keeps the player's id alone, which also hides an undo kept before undos had a file of their own.
void CloseKept(bool undo, std::int64_t userId) {
    Write(FileFor(undo), {.FBUserId = userId});
}

/// The player's order for an undo, or for another item, that has brought nothing.
std::optional<BuyItemData> ReadOpen(bool undo, const UserState& player) {
    std::optional<BuyItemData> kept = ReadKept(undo, player.FBUserId);
    if (!kept || kept->FBUserId != player.FBUserId) return std::nullopt;
    // The game stopped after saving the item and before closing its order.
    if (kept->BuyRequestDate == player.LastOrderGiven) {
        CloseKept(undo, player.FBUserId);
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
    const std::optional<BuyItemData> earlier = ReadOpen(IsUndo(request), player);
    if (earlier && IsSameItem(*earlier, request)) request.BuyRequestDate = earlier->BuyRequestDate;
    alreadyApplied ? Close() : Keep(request);
}

void ItemOrder::Close() const {
    const bool undo = IsUndo(request);
    const std::optional<BuyItemData> kept = ReadKept(undo, request.FBUserId);
    if (kept && kept->BuyRequestDate == request.BuyRequestDate) CloseKept(undo, request.FBUserId);
}

void ItemOrder::NoteGivenIn(UserState& player) const {
    // One bought on the device has never been kept; an undo is not saved with its level, which a power cut
    // takes away.
    if (request.BuyRequestDate != kMinDate && !IsUndo(request))
        player.LastOrderGiven = request.BuyRequestDate;
}

std::optional<ItemOrder> ItemOrder::Unfinished(const UserState& player) {
    std::optional<BuyItemData> open = ReadOpen(/*undo=*/false, player);
    if (!open) return std::nullopt;
    ItemOrder order{.request = std::move(*open)};
    // The two share their numbers.
    if (order.request.ItemType == ShopItemType::Boost)
        order.booster = static_cast<GameRewardType>(order.request.BoostType);
    return order;
}

std::optional<ItemOrder> ItemOrder::InTheWay(const UserState& player) const {
    if (IsUndo(request)) return std::nullopt;
    std::optional<ItemOrder> earlier = Unfinished(player);
    if (earlier && IsSameItem(earlier->request, request)) return std::nullopt;
    return earlier;
}

}  // namespace VEY::Brackwell
