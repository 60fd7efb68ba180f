// Stand-in.
#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class IntroScript : public Component {
public:
    static inline Ref<IntroScript> Inst;

    void RefreshGUIPositioning() {}
    void RefreshIntroImages() {}
    void RefreshFBConnected() {}
    void FBLoggedOut() {}
};

}  // namespace VEY::Brackwell
