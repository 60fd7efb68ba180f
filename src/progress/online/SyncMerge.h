#pragma once

#include "records/SyncRecords.h"

namespace VEY::Brackwell {

/// How things stood when a sync request left. What differs by the time of the reply is news to the
/// server, and must outlast that reply.
struct SyncStart {
    SyncData delta;
    LocationsState locations;
    int coins = 0;
};

/// What is left of `delta` once the server has taken `sent`, an earlier state of it.
SyncData UnsentPart(const SyncData& delta, const SyncData& sent);

/// Gives `locations` the server's values, even lower ones, but for what has been gained since `before`.
void TakeServerProgress(LocationsState& locations, const LocationsState& before, const SyncData& reply);

/// Adds another save's progress to a request, keeping the better of each result.
void AddProgress(SyncData& request, const LocationsState& other);

}  // namespace VEY::Brackwell
