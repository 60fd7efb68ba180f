// Stand-in.
#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class FacebookManager : public Component {
public:
    static inline Ref<FacebookManager> Inst;

    void InitFacebookManager() {}

private:
    void OnCreate() override { Inst = this; }
};

}  // namespace VEY::Brackwell
