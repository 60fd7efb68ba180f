#include "progress/shop/ItemOrder.h"

#include <algorithm>

#include "BuildSettings.h"
#include "platform/Files.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "progress/saves/SaveFile.h"

namespace VEY::Brackwell {

namespace {

/// The player's oldest order of an item other than an undo that has brought nothing, without its token, as
/// the game before reads it. Before undos had a file of their own, it held them too.
constexpr SaveFile kOpenOrder("OpenOrder.bin", BuildSettings::kSaveSalt);
/// The player's later such orders, oldest first, as `KeptOrders`. The game before never reads it, so they
/// wait for this one.
constexpr SaveFile kLaterOrders("LaterOrders.bin", BuildSettings::kSaveSalt);
/// The player's last paid undo that has brought nothing.
constexpr SaveFile kOpenUndo("OpenUndo.bin", BuildSettings::kSaveSalt);

using Orders = std::vector<BuyItemData>;

bool IsUndo(const BuyItemData& request) {
    return request.ItemType == ShopItemType::Undo;
}

/// A closed file keeps the player's id alone.
bool IsOpen(const BuyItemData& request) {
    return request.ItemType != ShopItemType{};
}

bool IsOpenUndo(const BuyItemData& request) {
    return IsOpen(request) && IsUndo(request);
}

bool IsSameItem(const BuyItemData& a, const BuyItemData& b) {
    return a.ItemType == b.ItemType && a.BoostType == b.BoostType && a.Amount == b.Amount &&
           a.EpisodeId == b.EpisodeId;
}

// Trouble with these files must not stand in the way of a purchase.

/// The order that a damaged file held is lost. One that cannot be set aside now is passed over, and set aside
/// at a later read; it is reported once in the run, as it is found again at every read.
void SetAsideDamaged(const SaveFile& file, std::int64_t userId, const std::exception& damage) {
    const std::string path = file.PathFor(userId);
    const bool news = ProgressLoader::Inst->IsNewDamage(path);
    try {
        file.SetAside(userId);
    } catch (const Platform::FileError& error) {
        if (news) {
            Api::LogError(
                "ReadOpenOrder() {} is damaged ({}), and cannot be set aside ({}): it is passed over "
                "until it can be",
                path, damage.what(), error.what());
        }
        return;
    }
    if (news) {
        Api::LogError("ReadOpenOrder() {} is damaged ({}), and is set aside as {}", path, damage.what(),
                      SetAsideName(path));
    } else {
        Api::Log("ReadOpenOrder() {} is set aside as {} at last", path, SetAsideName(path));
    }
}

/// One order as it always was, or the later ones.
Orders Decoded(ByteView payload) {
    try {
        return {SaveFile::DecodeRecord<BuyItemData>(payload)};
    } catch (const DecodeError&) {
        return SaveFile::DecodeRecord<KeptOrders>(payload).Orders;
    }
}

/// Nothing if the file is missing or of no use.
std::optional<Orders> Read(const SaveFile& file, std::int64_t userId) {
    try {
        if (const std::optional<Bytes> payload = file.ReadPayload(userId)) return Decoded(*payload);
    } catch (const Platform::FileError& error) {
        Api::LogWarning("ReadOpenOrder() {}", error.what());
    } catch (const std::runtime_error& damage) {
        SetAsideDamaged(file, userId, damage);
    }
    return std::nullopt;
}

template <class Record>
void WriteRecord(const SaveFile& file, std::int64_t userId, const Record& record) {
    try {
        file.Write(userId, record);
    } catch (const std::exception& error) {
        Api::LogWarning("WriteOpenOrder() {}", error.what());
    }
}

/// At most one order, as itself, as it always was; none as the player's id alone.
void Write(const SaveFile& file, std::int64_t userId, const Orders& orders) {
    if (orders.empty()) return WriteRecord(file, userId, BuyItemData{.FBUserId = userId});
    WriteRecord(file, userId, orders.front());
}

/// The player's kept undo. One kept before undos had a file of their own is with the other items.
std::optional<BuyItemData> ReadUndo(std::int64_t userId) {
    std::optional<Orders> kept = Read(kOpenUndo, userId);
    if (!kept) kept = Read(kOpenOrder, userId);
    if (!kept) return std::nullopt;
    const auto undo = std::ranges::find_if(*kept, IsOpenUndo);
    if (undo == kept->end()) return std::nullopt;
    return *undo;
}

/// Keeps the player's id alone, which also hides an undo kept before undos had a file of their own.
void CloseUndo(std::int64_t userId) {
    Write(kOpenUndo, userId, {});
}

bool Holds(const Orders& orders, const BuyItemData& order) {
    return std::ranges::find(orders, order.BuyRequestDate, &BuyItemData::BuyRequestDate) != orders.end();
}

/// The player's kept orders of items other than an undo. A game that stopped between the two writes of
/// `WriteOthers` left an order in both files.
Orders ReadOthers(std::int64_t userId) {
    Orders others = Read(kOpenOrder, userId).value_or(Orders{});
    for (BuyItemData& later : Read(kLaterOrders, userId).value_or(Orders{}))
        if (!Holds(others, later)) others.push_back(std::move(later));
    std::erase_if(others, [userId](const BuyItemData& kept) {
        return !IsOpen(kept) || IsUndo(kept) || kept.FBUserId != userId;
    });
    return others;
}

/// An open undo from before undos had a file of their own goes to its file first, rather than be lost. The
/// oldest order is written first, so that one moved up from the later ones is never in neither file.
void WriteOthers(std::int64_t userId, const Orders& others) {
    if (!Read(kOpenUndo, userId)) {
        const Orders old = Read(kOpenOrder, userId).value_or(Orders{});
        if (const auto undo = std::ranges::find_if(old, IsOpenUndo); undo != old.end())
            Write(kOpenUndo, userId, {*undo});
    }
    const Orders later(others.begin() + std::min<std::size_t>(others.size(), 1), others.end());
    Write(kOpenOrder, userId, Orders(others.begin(), others.end() - later.size()));
    // A player who has never had two orders open has no such file.
    if (!later.empty() || Read(kLaterOrders, userId)) WriteRecord(kLaterOrders, userId, KeptOrders{later});
}

/// The game stopped after saving the item and before closing its order.
bool WasGiven(const BuyItemData& kept, const UserState& player) {
    return kept.BuyRequestDate == player.LastOrderGiven;
}

/// The player's undo that has brought nothing.
std::optional<BuyItemData> OpenUndo(const UserState& player) {
    const std::optional<BuyItemData> kept = ReadUndo(player.FBUserId);
    if (!kept || kept->FBUserId != player.FBUserId) return std::nullopt;
    if (!WasGiven(*kept, player)) return kept;
    CloseUndo(player.FBUserId);
    return std::nullopt;
}

/// The player's orders of other items that have brought nothing, oldest first.
Orders OpenOthers(const UserState& player) {
    Orders others = ReadOthers(player.FBUserId);
    if (std::erase_if(others, [&player](const BuyItemData& kept) { return WasGiven(kept, player); }) > 0)
        WriteOthers(player.FBUserId, others);
    return others;
}

/// Now, or just after the latest order that is kept or was given: the server knows an order that it has
/// charged for by its date, and kept orders are told apart by theirs, so a clock that is set back, or a game
/// whose clock starts at the same moment at every launch, must not give a new order the date of an old one.
DateTime DateOfItsOwn(const Orders& kept, const UserState& player) {
    DateTime latest = player.LastOrderGiven;
    for (const BuyItemData& order : kept) latest = std::max(latest, order.BuyRequestDate);
    return std::max(Api::UtcNow(), latest + DateTime::duration(1));
}

/// Adds the order to those kept, or puts it in the place of the one whose date it has taken.
void Keep(BuyItemData request, Orders kept) {
    request.FBAccessToken = {};
    if (IsUndo(request)) return Write(kOpenUndo, request.FBUserId, {request});
    const auto same = std::ranges::find(kept, request.BuyRequestDate, &BuyItemData::BuyRequestDate);
    if (same == kept.end()) {
        kept.push_back(request);
    } else {
        *same = request;
    }
    WriteOthers(request.FBUserId, kept);
}

}  // namespace

void ItemOrder::Open(const UserState& player) {
    Orders kept;
    if (!IsUndo(request)) {
        kept = OpenOthers(player);
    } else if (std::optional<BuyItemData> undo = OpenUndo(player)) {
        kept.push_back(std::move(*undo));
    }
    const auto earlier =
        std::ranges::find_if(kept, [this](const BuyItemData& other) { return IsSameItem(other, request); });
    request.BuyRequestDate = earlier != kept.end() ? earlier->BuyRequestDate : DateOfItsOwn(kept, player);
    alreadyApplied ? Close() : Keep(request, std::move(kept));
}

void ItemOrder::Close() const {
    const std::int64_t userId = request.FBUserId;
    const auto isThis = [this](const BuyItemData& kept) {
        return kept.BuyRequestDate == request.BuyRequestDate;
    };
    if (IsUndo(request)) {
        const std::optional<BuyItemData> kept = ReadUndo(userId);
        if (kept && isThis(*kept)) CloseUndo(userId);
        return;
    }
    Orders others = ReadOthers(userId);
    if (std::erase_if(others, isThis) > 0) WriteOthers(userId, others);
}

void ItemOrder::NoteGivenIn(UserState& player) const {
    // One bought on the device has never been kept; an undo is not saved with its level, which a power cut
    // takes away.
    if (request.BuyRequestDate != kMinDate && !IsUndo(request))
        player.LastOrderGiven = request.BuyRequestDate;
}

std::vector<ItemOrder> ItemOrder::Unfinished(const UserState& player) {
    std::vector<ItemOrder> orders;
    for (BuyItemData& request : OpenOthers(player)) {
        ItemOrder& order = orders.emplace_back(ItemOrder{.request = std::move(request)});
        // The two share their numbers.
        if (order.request.ItemType == ShopItemType::Boost)
            order.booster = static_cast<GameRewardType>(order.request.BoostType);
    }
    return orders;
}

}  // namespace VEY::Brackwell
