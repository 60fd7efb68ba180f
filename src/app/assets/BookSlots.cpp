#include "app/assets/BookSlots.h"

#include "app/assets/GameAssetsScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

constexpr double kStuckAfterSeconds = 30;

/// A page's rim is cut off, one point of the 967 x 671 that it is laid out in, so that its edge is clean.
constexpr Vec2 kRim{1.f / 967, 1.f / 671};
constexpr Rect kInnerPart{kRim, Vec2{1, 1} - kRim};

}  // namespace

bool BookSlots::BookEpisodeGraphics::IsLoadingStuck() const {
    return LoadingStartedTime && Time::RealNow() - *LoadingStartedTime > kStuckAfterSeconds;
}

BookSlots::BookSlots() {
    for (BookEpisodeGraphics& slot : slots_) {
        slot.BookSprite =
            Sprite::Sized(Texture::Blank(1, 1), GameAssetsScript::kBookSize * kInnerPart.Size(), kInnerPart);
    }
}

Sprite BookSlots::Find(int episodeId) const {
    const auto slot = std::ranges::find(slots_, episodeId, &BookEpisodeGraphics::EpisodeId);
    return slot == slots_.end() || slot->LoadingStartedTime ? Sprite() : slot->BookSprite;
}

bool BookSlots::Reserve(int centerEpisode, int episodeId) {
    auto slot = std::ranges::find(slots_, episodeId, &BookEpisodeGraphics::EpisodeId);
    if (slot == slots_.end()) {
        slot = std::ranges::max_element(
            slots_, {}, [&](const auto& other) { return std::abs(other.EpisodeId - centerEpisode); });
    } else if (slot->IsLoadingStuck()) {
        // It keeps its slot: given a second one, only the first would ever be filled.
        Api::LogWarning("BookEpisodeGraphics Loading is stuck? epi {}", episodeId);
    } else {
        return false;
    }
    slot->EpisodeId = episodeId;
    slot->LoadingStartedTime = Time::RealNow();
    return true;
}

Sprite BookSlots::Fill(int episodeId, const Texture& page) {
    const auto slot = std::ranges::find(slots_, episodeId, &BookEpisodeGraphics::EpisodeId);
    if (slot == slots_.end()) return {};
    slot->LoadingStartedTime.reset();
    slot->BookSprite.Describe().texture.Replace(page);
    return slot->BookSprite;
}

}  // namespace VEY::Brackwell
