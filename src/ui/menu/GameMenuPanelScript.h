// Stand-in.
#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class GameMenuPanelScript : public Component {
public:
    void RefreshFbLoginButton() {}
};

}  // namespace VEY::Brackwell
