/*
 * Fetches a level's record, starts its deal and clears up after it. `LoadLevel` must succeed
 * before `InitLevel`; the record waits in `loadedLocation` between the two. Clearing empties the
 * deck values, the events and, if the play scene exists, its board and displays, and only then
 * takes the cards back into the pool.
 */
#include "play/LevelLoader.h"

#include "app/GameControllerScript.h"
#include "features/rewards/BoostScript.h"
#include "features/rewards/GameRewardScript.h"
#include "play/CardScript.h"
#include "play/GameEvent.h"
#include "play/PlayScript.h"
#include "play/hud/ComboScript.h"
#include "play/hud/PlayUIScript.h"
#include "play/level/Deal.h"
#include "play/level/LevelFaults.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

// The layout point that becomes the origin of the board's space.
constexpr Vec2 kLayoutCentre{380, 227.5f};

// Hands out a copy, so the kept record does not hang on the episode's data. A record with a fault
// counts as none, and the log says why.
std::optional<LoadedLocationData2> PlayableRecord(const EpisodeData& episode, int locationId) {
    const LoadedLocationData2* level = episode.LocationsData.Find(static_cast<std::int16_t>(locationId));
    if (!level) {
        Api::LogError("LoadLevel() failed locationId: {} was not found in episodeData id: {}", locationId,
                      episode.Id);
        return std::nullopt;
    }
    if (const auto fault = FindLevelFault(episode, *level)) {
        Api::LogError("LoadLevel() failed locationId: {} cannot be played: {}", locationId, *fault);
        return std::nullopt;
    }
    return *level;
}

}  // namespace

REGISTER_COMPONENT(LevelLoader);

// The first instance stays; a later one does not replace it.
void LevelLoader::OnCreate() {
    if (!Inst) Inst = *this;
}

bool LevelLoader::LevelExists(int episodeId, int locationId) {
    const MainEpisodeData2* episode = GameControllerScript::GetMainEpisodeData(episodeId);
    return episode && std::ranges::count(episode->Locations, locationId, &LoadedMainLocationData2::Id) > 0;
}

// Compares with the last id of the last episode and nothing else, so it relies on ids that rise to
// the end and does not notice gaps.
bool LevelLoader::LevelExists(int locationId) {
    const MainEpisodeData2* last =
        GameControllerScript::GetMainEpisodeData(GameControllerScript::EpisodesCount());
    return last && !last->Locations.empty() && locationId <= last->Locations.back().Id;
}

// Layout y grows downwards and the board's upwards, hence the swapped subtraction. (380, 227.5)
// gives (0, 0), and (429.6241, 177.8759) gives (1, 1).
Vec2 LevelLoader::XmlCardPositionToWorldPosition(float x, float y) {
    return Vec2{x - kLayoutCentre.x, kLayoutCentre.y - y} / cardSpritePPU;
}

bool LevelLoader::LoadLevel(int locationId, bool preload) {
    // Reset first, so that no failure below can leave the previous level's record to be dealt.
    loadedLocation.reset();
    const MainEpisodeData2* episode = GameControllerScript::GetLocationEpisode(locationId);
    if (!episode) {
        if (!preload) Api::LogError("LoadLevel() failed locationId: {} is in no episode", locationId);
        return false;
    }
    Api::LogDebug("LoadLevel() episode: {}, location: {}, preload: {}", episode->Id, locationId,
                  Api::Flag(preload));
    // An id that is in no episode has returned by now and left the board alone. From here on the
    // old level is gone, even if the new record turns out not to be ready.
    ClearLevelData();

    const EpisodeData* episodeData = GameControllerScript::Inst->GetEpisodeData(episode->Id);
    if (episodeData) {
        loadedLocation = PlayableRecord(*episodeData, locationId);
    } else if (preload) {
        Api::LogWarning("LoadLevel() episodeData is still not ready!");
    } else {
        Api::LogError("LoadLevel() episodeData is still not ready!");
    }
    if (loadedLocation) Api::LogDebug("LoadLevel() Loading finished.");
    return loadedLocation.has_value();
}

void LevelLoader::InitLevel() {
    if (!loadedLocation) return Api::LogError("InitLevel() no level is loaded");
    // Run by the level's own object, which `PlayScript::BeginLevelScope` replaces, so the deal
    // belongs to this level and not to the scene.
    PlayScript::Inst->Level().Run(Deal(*loadedLocation));
}

void LevelLoader::ClearLevelData() {
    nextCardInDeckIndex_ = 0;
    cardsComingToDeck_ = 0;
    CardsInDeck.Clear();
    Api::LogDebug("ClearLevelData() GameStatus: {}", ToString(GameControllerScript::Inst->GameStatus()));
    GameEvent::Events().clear();
    GameRewardScript::SetTornadoPlaying(false);

    // The loader outlives scenes, so there may be no board to clear.
    if (PlayScript::Inst) {
        PlayScript::Inst->ClearLevel();
        ComboScript::Inst->ResetComboPoints(false);
        BoostScript::ClearBoosts();
        PlayUIScript& hud = *PlayUIScript::Inst;
        hud.ClearObjectives();
        hud.ShowEndLevelButton(false, false);
        hud.RefreshUndoButton();
    }
    // Last, after `ClearLevel` has emptied the lists that refer to these cards.
    UnloadCardsPoolUsed();
}

void LevelLoader::OnPlaySceneEnd() {
    Api::Log("LevelLoader: OnPlaySceneEnd()");
    // The scene lives on for a frame, in which nothing of the level may touch the pooled cards.
    if (PlayScript::Inst) PlayScript::Inst->ClearLevel();
    UnloadCardsPoolUsed();
}

}  // namespace VEY::Brackwell
