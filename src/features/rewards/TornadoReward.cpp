#include "app/audio/AudioManager.h"
#include "features/cards/counters/FeatureMovingCard.h"
#include "features/rewards/GameRewardScript.h"
#include "play/CardScript.h"
#include "play/GameEvent.h"
#include "play/PlayScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

// The pull runs ahead of the funnel, from right to left.
constexpr float kFirstReachX = 4.6f;
constexpr float kStepX = 0.55333334f;
constexpr int kMostPasses = 30;
constexpr float kPassSeconds = 0.1111f;

struct TornadoState : Service {
    bool playing = false;
};

void ShowTornado(Component& level) {
    constexpr float kEdgeX = 7.143f;
    constexpr float kCrossingSeconds = 3.333f;
    constexpr float kFadeSeconds = 0.3f;
    constexpr float kDebrisSeconds = 3.133f;
    constexpr float kSettlingSeconds = 1;
    constexpr float kVolume = 0.15f;

    AudioManager::PlayEffect(Sounds_FullScreenEffects_Tornado, kVolume);
    Object& effect = Template::Named("effects/Tornado").Instantiate(level.Self());
    effect.SetPosition({kEdgeX, 0});
    level.Animate(effect).MoveX(-kEdgeX, kCrossingSeconds).Eased(Ease::Linear);
    effect.DestroyAfter(kCrossingSeconds + kSettlingSeconds);

    Object& funnel = effect.Child("Graphics/Tornado/Funnel");
    level.Animate(funnel).Fade(1, kFadeSeconds);
    level.Animate(funnel).Fade(0, kFadeSeconds).Delayed(kCrossingSeconds - kFadeSeconds);
    level.After(kDebrisSeconds, [emitters = effect.GetInBranch<ParticleEmitter>()] {
        for (const Ref<ParticleEmitter>& emitter : emitters) {
            if (emitter) emitter->Stop();
        }
    });
}

/// Takes the lowest card at or right of `reachX` out of the list; none if there is no such card.
Ref<CardScript> TakeNext(PlayScript::Cards& cards, float reachX) {
    std::ranges::stable_sort(cards, {}, [](const auto& card) { return card->Self().Position().y; });
    const auto next =
        std::ranges::find_if(cards, [&](const auto& card) { return card->Self().Position().x >= reachX; });
    if (next == cards.end()) return {};
    const Ref<CardScript> card = *next;
    cards.erase(next);
    return card;
}

void WhirlAway(PlayScript& play, CardScript& card) {
    // A bomb, or the move that released the tornado, may have taken it since it was listed.
    if (!play.IsOnBoard(card)) return;
    if (card.OnCardPlayed(false)) play.FlyLayoutCardToDeckDest(card, false);
    // Another animation may have lifted the lock early, and let a move in.
    play.ResetUndoActions();
}

}  // namespace

bool GameRewardScript::IsTornadoPlaying() {
    return World::Use<TornadoState>().playing;
}

void GameRewardScript::SetTornadoPlaying(bool playing) {
    World::Use<TornadoState>().playing = playing;
}

Routine GameRewardScript::PlayTornadoCourutine() {
    PlayScript& play = *PlayScript::Inst;
    // One released while input is held, by a card on its way to its place or by another sweep, comes next.
    const auto isFree = [&play] { return !play.PausingAnimPlaying && !IsTornadoPlaying(); };
    if (!isFree()) co_await Until(isFree);
    SetTornadoPlaying(true);
    play.PausingAnimPlaying = true;
    ShowTornado(play.Level());

    PlayScript::Cards freeCards = play.cards;
    std::erase_if(freeCards, [](const auto& card) { return !card->IsPlayable(false, false, true); });

    for (int pass = 0; pass < kMostPasses; ++pass) {
        const float reachX = kFirstReachX - kStepX * static_cast<float>(pass);
        while (const Ref<CardScript> card = TakeNext(freeCards, reachX)) WhirlAway(play, *card);
        if (freeCards.empty()) break;
        co_await Seconds(kPassSeconds);
    }

    GameEvent::RunCardLayoutTrigger(false);
    play.ResetUndoActions();
    if (!FeatureMovingCard::IsAnySliding()) play.PausingAnimPlaying = false;
    SetTornadoPlaying(false);
    Api::LogDebug("PlayTornadoCourutine() end");
}

}  // namespace VEY::Brackwell
