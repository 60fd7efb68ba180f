// Stand-in.
#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class MapScript : public Component {
public:
    static inline Ref<MapScript> Inst;

    void OnNextPageButtonClicked() {}
    void OnPreviousPageButtonClicked() {}
    void OnMainLoaded() {}
    void GotoEpisode(int) {}
    void OnProgressSyncCompleted(bool) {}
    void OnEpisodePreviewLoaded(int) {}
    void OnEpisodeCardOfLifeLoaded(int, Sprite) {}
    void OnEpisodeBookLoaded(int, Sprite) {}
};

}  // namespace VEY::Brackwell
