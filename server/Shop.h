#pragma once

#include "records/ServerRecords.h"

namespace VEY::Brackwell::Server {

class Database;
class PriceList;

// Takes the price from a signed-in player's coins. A request that is sent again succeeds again, for free.
// `ifCharged` sells nothing new: a request that has not been charged for is answered `ItemNotFound`.
BuyItemResponse SellItem(Database& database, const PriceList& prices, const BuyItemData& request,
                         DateTime now, bool ifCharged = false);

// Checks the store's receipt for a coin pack, and credits each transaction once. `send` tells one send of the
// request from another: the game gives each a query of its own. Empty, each request is a send of its own.
BoughtCoinsResponse CreditPack(Database& database, const BoughtCoinsData& request, std::string_view send,
                               DateTime now);

}  // namespace VEY::Brackwell::Server
