// Stand-in.
#pragma once

#include "engine/Engine.h"
#include "records/SyncRecords.h"

namespace VEY::Brackwell {

class SyncManager : public Component {
public:
    static inline Ref<SyncManager> Inst;

    void LoadSyncData(std::int64_t) {}
    void SaveSyncData() {}
    LocationProgressSync& GetLocationProgressSync(int id) {
        return SyncData.LocationsProgressSync[static_cast<std::int16_t>(id)];
    }
    void SetCollectionProgress(int, const CollectionProgress&) {}
    Brackwell::SyncData SyncData;
    void SaveOrSyncData(bool) {}

private:
    void OnCreate() override { Inst = this; }
};

}  // namespace VEY::Brackwell
