/*
 * Plays the closing show in which leftover cards become points. `ShowEndBonuses` awaits the deck
 * and then the joker. Both pass their cards to `CashIn`, which starts the animations and returns
 * at once, so the pauses in the callers set the pace.
 */
#include "play/level/EndBonuses.h"

#include "app/audio/AudioManager.h"
#include "app/audio/Sounds.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "play/hud/ScoreScript.h"
#include "play/level/CardOrders.h"

namespace VEY::Brackwell {
namespace {

constexpr float kPopVolume = 0.72f;
constexpr float kPopSeconds = 0.16f;
constexpr float kPauseAfterDeck = 0.3f;
constexpr float kPauseAfterJoker = 0.5f;
constexpr float kShortestShow = 1.5f;

/// The deck's fan is measured in these.
constexpr float kFanUnit = 1.f / 70;
constexpr float kWidestGap = 20 * kFanUnit;
constexpr float kLowestFan = 100 * kFanUnit;
constexpr float kHighestFan = 500 * kFanUnit;
constexpr float kScatter = 25 * kFanUnit;
constexpr float kJokerRise = 250 * kFanUnit;

/// The card rises to `target`, pays its points there and melts away.
void CashIn(CardScript& card, Vec2 target, float seconds, int points) {
    constexpr float kAlphaAtTarget = 0.8f;
    constexpr float kMeltSeconds = 0.7f;

    for (const auto& renderer : {card.MainRenderer, card.BackgroudRenderer, card.MiddleImageRenderer}) {
        card.Animate(renderer).Fade(kAlphaAtTarget, seconds);
    }
    card.FadeOutCard(kMeltSeconds, Ease::OutQuad, seconds);
    // The points count on arrival, not at the start of the rise. Captured by value, since `CashIn`
    // has returned by then.
    card.Animate().Move(target, seconds).OnComplete([=] { PlayScript::Inst->AddScore(points, target); });
    // A deck card rises for 0.2 s and melts for 0.7 s, so it is switched off after 0.9 s.
    card.After(seconds + kMeltSeconds, [&card] { card.Self().SetActive(false); });
}

Routine CashInDeck(PlayScript& play, PlayScript::Cards deck) {
    constexpr float kRiseSeconds = 0.2f;

    const int count = static_cast<int>(deck.size());
    // `count` must not be zero, which the caller ensures. In fan units, 5 cards rise to 200, 180
    // and so on down to 120. With 30 cards the height stops at 500 and the gap shrinks to about
    // 17.
    const float height = std::min(kLowestFan + kWidestGap * count, kHighestFan);
    const float gap = std::min(height / count, kWidestGap);
    for (int i = 0; i < count; ++i) {
        CardScript& card = *deck[i];
        card.MainRenderer->enabled = true;
        // The next card is shown before this one leaves, so the deck does not look empty in
        // between.
        if (i + 1 < count) deck[i + 1]->MainRenderer->enabled = true;
        AudioManager::PlayEffect(Sounds_Card_Pop, kPopVolume);
        co_await Seconds(kPopSeconds);

        // Raised only as it leaves, or it would hide the counter.
        card.SetOrderLayer(SortingLayer::UILayer, CardOrders::kFirstBonusCard - i);
        // Counts the cards still to go: the first of five leaves 4.
        play.ShowDeckCount(count - i - 1);
        const Vec2 rise{Random::ForShow().Range(-kScatter, kScatter), height - i * gap};
        card.Animate().RotateTo(0, kRiseSeconds);
        CashIn(card, card.Self().Position() + rise, kRiseSeconds, ScoreScript::ScoreFinalPerDeckCard);
    }
    co_await Seconds(kPauseAfterDeck);
}

Routine CashInJoker(CardScript& joker) {
    AudioManager::PlayEffect(Sounds_Card_Pop, kPopVolume);
    co_await Seconds(kPopSeconds);
    joker.SetOrderLayer(SortingLayer::UILayer, CardOrders::kFlyingJoker);
    CashIn(joker, joker.Self().Position() + Vec2{0, kJokerRise}, 0.3f, ScoreScript::ScoreFinalPerJoker);
    co_await Seconds(kPauseAfterJoker);
}

}  // namespace

Routine ShowEndBonuses(PlayScript& play, bool noDelay) {
    const double start = Time::Now();
    if (!play.deckPoolCards.empty()) {
        // Taken out first, so that a change of the screen's size does not stack them again.
        Routine deck = CashInDeck(play, std::exchange(play.deckPoolCards, {}));
        co_await deck;
    }
    if (play.HasJoker()) co_await CashInJoker(*play.joker);

    const auto shown = static_cast<float>(Time::Now() - start);
    // A short show is followed by a longer pause. Five deck cards and no joker take about 1.1 s,
    // so 1.4 s follow; after 1.5 s or more, the pause is 1 s. With `noDelay` it is 0.5 s, however
    // long the show was.
    co_await Seconds(noDelay ? 0.5f : std::max(kShortestShow - shown, 0.f) + 1);
}

}  // namespace VEY::Brackwell
