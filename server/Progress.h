#pragma once

#include "records/ServerRecords.h"
#include "records/SyncRecords.h"

namespace VEY::Brackwell::Server {

class Database;

// Merges a device's progress into the account, keeping the best of each, and returns all of the account's.
// Sending the same thing twice changes nothing more.
SyncData Synchronise(Database& database, const SyncData& request, DateTime now);

// The best scores of a player and their friends on one level.
LocationInfoData RankFriends(Database& database, const LocationInfoRequest& request);

}  // namespace VEY::Brackwell::Server
