#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "records/Enums.h"
#include "records/ServerRecords.h"

namespace VEY::Brackwell {

/// One purchase with coins, from the press of its button until the item is granted.
///
/// An order that has brought no item is kept in the player's folder until the server has answered it: the
/// last paid undo, which waits for the player's next paid undo whatever is bought between, and every order of
/// any other item, one for each item.
struct ItemOrder {
    /// Gives the request its date, by which the server knows one that it has charged for. An item that was
    /// ordered before and never arrived gets the date that it had then, so asking again costs nothing more.
    void Open(const UserState& player);
    /// Once the item is the player's, or the server has said that it never charged for it.
    void Close() const;
    /// Before the item is given and saved: the same write then tells that it has come, whenever the game
    /// stops before the order is closed.
    void NoteGivenIn(UserState& player) const;

    /// The player's open orders of items other than an undo, oldest first: the server may have charged for
    /// any of them.
    static std::vector<ItemOrder> Unfinished(const UserState& player);

    BuyItemData request;
    GameRewardType booster = GameRewardType::NoReward;
    /// An undo that is given ahead of the server's answer.
    bool alreadyApplied = false;
    /// The level that an undo is for; none once that has been cleared away.
    Ref<Component> level;
};

}  // namespace VEY::Brackwell
