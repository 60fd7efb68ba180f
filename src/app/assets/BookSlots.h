#pragma once

#include <array>
#include <optional>

#include "engine/graphics/Sprite.h"

namespace VEY::Brackwell {

/// The few book pages that are kept in memory. A new one takes the place of the one farthest from the reader.
class BookSlots {
public:
    BookSlots();

    /// Null unless the page has arrived.
    Sprite Find(int episodeId) const;
    /// Sets a slot aside for the episode, unless it has one. True if its page must now be loaded.
    bool Reserve(int centerEpisode, int episodeId);
    /// Shows the page in the episode's slot; null if it has lost that meanwhile.
    Sprite Fill(int episodeId, const Texture& page);

private:
    /// So far from any episode that free slots are taken first.
    static constexpr int kFree = -999;

    struct BookEpisodeGraphics {
        bool IsLoadingStuck() const;

        Sprite BookSprite;
        int EpisodeId = kFree;
        std::optional<double> LoadingStartedTime;
    };

    std::array<BookEpisodeGraphics, 7> slots_;
};

}  // namespace VEY::Brackwell
