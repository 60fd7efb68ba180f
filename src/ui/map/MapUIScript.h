// Stand-in.
#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class MapUIScript : public Component {
public:
    static inline Ref<MapUIScript> Inst;

    void RefreshGUIPositioning() {}
};

}  // namespace VEY::Brackwell
