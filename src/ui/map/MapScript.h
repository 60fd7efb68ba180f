// Stand-in.
#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class MapScript : public Component {
public:
    static inline Ref<MapScript> Inst;

    void OnNextPageButtonClicked() {}
    void OnPreviousPageButtonClicked() {}
    void OnCollectionsButtonClicked() {}
    void OnMainLoaded() {}
    void GotoEpisode(int, bool = false) {}
    void RefreshEpisodeUnlock() {}
    void RefreshFriendsOnMap() {}
    void RefreshUserPicture() {}
    void OnProgressSyncCompleted(bool) {}
    void OnEpisodePreviewLoaded(int) {}
    void OnEpisodeCardOfLifeLoaded(int, Sprite) {}
    void OnEpisodeBookLoaded(int, Sprite) {}
};

}  // namespace VEY::Brackwell
