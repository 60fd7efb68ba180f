/*
 * Moves cards between a free list and a used list, so that a card given back is reset and handed
 * out again instead of being built anew.
 */
#include "play/cards/CardPool.h"

#include "app/GameControllerScript.h"
#include "play/CardScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {

CardScript& CardPool::Take() {
    if (free_.empty()) free_.emplace_back(CardScript::Prefab().Instantiate<CardScript>());
    used_.push_back(free_.back());
    free_.pop_back();
    return *used_.back();
}

void CardPool::Return(CardScript& card) {
    // A card not in use, such as one returned twice, must not enter the free list again.
    if (std::erase(used_, Ref(card)) == 0) return;
    card.Self().SetActive(false);
    card.Self().SetParent(GameControllerScript::Inst->PooledCardsHolder);
    card.ResetCard();
    free_.emplace_back(card);
}

void CardPool::ReturnAll() {
    Api::LogDebug("UnloadCardsPoolUsed()");
    // `Return` erases from `used_`, so the walk goes over a copy.
    const std::vector<Ref<CardScript>> used = used_;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (used[i]) {
            Return(*used[i]);
        } else {
            Api::LogError("UnloadCardsPoolUsed() preInstCardsPoolUsed[i] is null! i: {}", i);
        }
    }
    used_.clear();
}

}  // namespace VEY::Brackwell
