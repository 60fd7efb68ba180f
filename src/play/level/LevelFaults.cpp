/*
 * Checks a level for what play relies on and reports the first problem as text, or nothing. The
 * overlap check uses the same `CountLayouts` that the deal uses to size its lists.
 */
#include "play/level/LevelFaults.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace VEY::Brackwell {
namespace {

constexpr std::size_t kStars = 3;

bool IsMoving(const LoadedCardData2& card) {
    return std::ranges::count(card.Features, CardFeatureType::MovingCard, &LoadedFeatureData2::Type) > 0;
}

bool HasSoundComposition(const EpisodeData& episode) {
    // Each link may be missing, so each is tested before the next is read.
    const auto& overlay = episode.GameOverlay;
    return overlay && overlay->SoundComposition && !overlay->SoundComposition->Sequences.IsAbsent();
}

}  // namespace

int CountLayouts(const LoadedLocationData2& level) {
    return std::ranges::any_of(level.Cards, IsMoving) ? 2 : 1;
}

std::optional<std::string> FindLevelFault(const EpisodeData& episode, const LoadedLocationData2& level) {
    if (!HasSoundComposition(episode)) return "its episode has no sound composition";
    if (level.Cards.IsAbsent()) return "it has no card list";
    if (level.StarScoresList.size() < kStars) return "it has fewer than three star scores";

    const int layouts = CountLayouts(level);
    std::set<int> ids;
    for (const LoadedCardData2& card : level.Cards) {
        // `insert` reports false for an id already in the set. Overlaps refer to cards by id, so a
        // repeat would be ambiguous.
        if (!ids.insert(card.Id).second) return fmt::format("card id {} is used twice", card.Id);
        // A card may leave the list out. If present, it needs one entry per layout: two as soon as
        // one card on the board moves.
        if (!card.OverlapList.IsAbsent() && std::ssize(card.OverlapList) != layouts) {
            return fmt::format("card {} lists overlaps for {} layouts, not {}", card.Id,
                               card.OverlapList.size(), layouts);
        }
    }
    return std::nullopt;
}

}  // namespace VEY::Brackwell
