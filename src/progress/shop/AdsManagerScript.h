#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// Where rewarded advertisements would be shown. No such service is called.
class AdsManagerScript : public Component {
public:
    static inline Ref<AdsManagerScript> Inst;

    void ShowAd() {}
    static std::string_view GetAdUnitId() { return "test-rewarded-ad"; }

private:
    void OnCreate() override;
};

}  // namespace VEY::Brackwell
