#pragma once

#include <map>

#include "engine/Engine.h"
#include "records/ServerRecords.h"

namespace VEY::Brackwell {

class ServerRequest;

/// The friends' scores at each location, fetched when they are first asked for. The game reaches it through
/// `GameAssetsScript::GetLocationInfoData`.
class LocationInfoCache : public Service {
public:
    LocationInfoData* Get(int locationId, bool forceRefresh);
    /// For a change of player: replies that are still on their way are dropped too.
    void Clear();

private:
    Routine LoadLocationInfoData(int locationId);
    void Store(LocationInfoData info);
    void TellUnavailable(int locationId);

    std::map<int, LocationInfoData> LocationInfoDictionary;
    int timesCleared_ = 0;
};

}  // namespace VEY::Brackwell
