// Stand-in.
#pragma once

#include "records/Enums.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {

class GetBoosterWindowScript : public WindowScript {
public:
    GameRewardType BoostType{};
};

}  // namespace VEY::Brackwell
