#pragma once

#include "features/cards/pictures/FramedFeature.h"

namespace VEY::Brackwell {

/// What the key and the scissors share: their reward opens one kind of blocker on every card.
class UnblockerFeature : public FramedFeature {
public:
    /// The skins of an unblock reward.
    static constexpr std::uint8_t kOpensRoses = 1;
    static constexpr std::uint8_t kOpensLocks = 2;

    void Setup() override;

protected:
    explicit UnblockerFeature(std::uint8_t rewardSkin) : rewardSkin_(rewardSkin) {}

private:
    std::uint8_t rewardSkin_;
};

}  // namespace VEY::Brackwell
