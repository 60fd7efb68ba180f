// Stand-in.
#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class SyncManager : public Component {
public:
    static inline Ref<SyncManager> Inst;

    void LoadSyncData(std::int64_t) {}
    void SaveSyncData() {}

private:
    void OnCreate() override { Inst = this; }
};

}  // namespace VEY::Brackwell
