// Stand-in.
#pragma once

#include "engine/Engine.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {

class HelpWindowScript : public WindowScript {
public:
    static inline Ref<HelpWindowScript> Inst;

    void RefreshPageImages() {}
};

}  // namespace VEY::Brackwell
