// Stand-in.
#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class FacebookManager : public Component {
public:
    static inline Ref<FacebookManager> Inst;

    void InitFacebookManager() {}
    bool IsLoggedIn() const { return false; }
    std::string InstallSource;
    std::int64_t InstallSourceId = 0;

private:
    void OnCreate() override { Inst = this; }
};

}  // namespace VEY::Brackwell
