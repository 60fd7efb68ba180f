#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "records/LevelRecords.h"

namespace VEY::Brackwell {

class CardScript;
class FeatureFrog;

/// Plays rewards onto the running level, whoever releases them: a feature, a scripted event or a booster.
/// Those that take time belong to the level, so they outlast their source and end with the board.
class GameRewardScript {
public:
    GameRewardScript() = delete;

    /// `Parent` is what released it. A reward that cannot be taken back clears the undo groups instead of
    /// recording steps.
    static void PlayReward(GameRewardData gameRewardData, bool addUndo, Ref<Object> Parent);
    /// Turns every card up that no feature holds. Only the booster does this.
    static void PlayShowCards();

    /// Meanwhile rewards record no undo steps.
    static bool IsTornadoPlaying();
    static void SetTornadoPlaying(bool playing);
    /// The uncovered cards that a frog sits on, in board order.
    static std::vector<Ref<CardScript>> GetVulnerableFrogCards();

    /// Empty, and null, for a reward that the player cannot own.
    static std::string GetGameRewardUIText(GameRewardType type);
    static Sprite GetGameRewardSprite(GameRewardType type);

private:
    static void Dispatch(const GameRewardData& reward, bool addUndo, Ref<Object> parent);

    static void PlayPlaceJoker();
    static void PlaySwapCard(const GameRewardData& gameRewardData, Ref<Object> parent);
    static void PlayRemoveCard(bool addUndo, Ref<CardScript> parentCard);
    static Routine PlayShowCardsCourutine();

    static void PlayUnblockCards(const GameRewardData& gameRewardData, bool addUndo, Ref<Object> Parent);
    static void PlayIncreaseCardRank(const GameRewardData& gameRewardData, bool addUndo, Ref<Object> Parent);
    /// The next layout, then one step of every moving card, water, bomb and frog.
    static void PlayIncreaseCounter(const GameRewardData& gameRewardData, bool addUndo);

    // These three lock input while they run. A tornado first waits until nothing else does.
    static Routine PlayBroom();
    static Routine PlayTornadoCourutine();
    static Routine PlayStorkCourutine(GameRewardData gameRewardData);
    static Routine ScareFrogsCourutine(std::vector<Ref<FeatureFrog>> frogs);
};

}  // namespace VEY::Brackwell
