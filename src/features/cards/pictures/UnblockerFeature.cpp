/*
 * At setup, writes the subclass's blocker kind into the loaded reward, or logs an error if there
 * is no reward.
 */
#include "features/cards/pictures/UnblockerFeature.h"

#include "play/CardScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {

void UnblockerFeature::Setup() {
    FramedFeature::Setup();
    if (!LoadedFeatureData.Reward)
        return Api::LogError("{} has no reward, card: {}", Self().name, ParentCard->Self().name);
    LoadedFeatureData.Reward->Skin = rewardSkin_;
}

}  // namespace VEY::Brackwell
