// Stand-in.
#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class MapScript : public Component {
public:
    static inline Ref<MapScript> Inst;

    void OnNextPageButtonClicked() {}
    void OnPreviousPageButtonClicked() {}
};

}  // namespace VEY::Brackwell
