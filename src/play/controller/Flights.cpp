/*
 * Animates the cards that go to the dock, after the move itself has already changed the game. A
 * played board card flies itself and is switched off on landing, a drawn deck card sends a copy
 * that is destroyed, and the joker flies in two legs and is kept for an undo. In each case the
 * dock's picture is refreshed at the end of the flight, so the old card stays in view until the
 * new one covers it.
 */
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "play/level/CardOrders.h"

// How board cards, deck cards and the joker travel to the dock.
namespace VEY::Brackwell {
namespace {

constexpr float kSecondsOfOneRun = 1;
constexpr float kChanceOfSpin = 0.2f;
constexpr float kExtraSecondsForSpin = 0.2f;

float WorldScale(const Object& object) {
    return object.ToWorld().xAxis.Length();
}

/// The board may be shown smaller than the dock.
void GrowToSizeOf(CardScript& card, const Object& dock, float seconds) {
    // Works on world scales: a card of scale 1 that appears at 0.8 grows to 1.5 for a dock that
    // appears at 1.2.
    card.Animate().Scale(card.Self().scale * (WorldScale(dock) / WorldScale(card.Self())), seconds);
}

}  // namespace

// Cards launched within a second of each other get the order bonuses 0, 2, 4 and so on; a longer
// pause starts again at 0.
void PlayScript::LaunchToDock(CardScript& card) {
    // Of cards played in quick succession, the later flies above the earlier.
    flyingCardLayoutBonus_ = timeFromLastCardPlayed_ > kSecondsOfOneRun ? 0 : flyingCardLayoutBonus_ + 2;
    timeFromLastCardPlayed_ = 0;
    card.SetOrderLayer(SortingLayer::UILayer, CardOrders::kPlayedCard + flyingCardLayoutBonus_);
    // A quick player can take a card before its turn to be turned up has come.
    card.ToggleFace(true, true, false);
    CardsFlyingToDock.emplace_back(card);

    const bool spins = Random::ForShow().Value() < kChanceOfSpin;
    const float extra = spins ? kExtraSecondsForSpin : 0;
    const float turn = ShortestTurn(card.Self().Rotation(), 0) + (spins ? 360 : 0);
    const Object& dock = DockDestCard->Self();
    const Tweener flight = Level().Animate(card.Self());
    GrowToSizeOf(card, dock, 0.55f);
    flight.RotateBy(turn, 0.55f + extra).Eased(Ease::OutQuint);
    flight.MoveX(dock.Position().x, 0.65f + extra).Eased(Ease::OutQuint);
    // The vertical move lasts longest, 0.7 seconds against 0.65 and 0.55, or 0.9 with a spin, so
    // landing hangs on its end.
    flight.MoveY(dock.Position().y, 0.7f + extra).Eased(Ease::OutQuart).OnComplete([this, &card] {
        Land(card);
    });
}

void PlayScript::Land(CardScript& card) {
    card.SetRestingOrder();
    ActivateMagnetGraphics();
    card.OnCardArrivedToDockDest();
    std::erase(CardsFlyingToDock, Ref(card));
    card.Self().SetActive(false);
    DockDestCard->CopyPaperFrom(card);
    DockDestCard->RefreshCardSprite();
    // Comes last, when this card has left `CardsFlyingToDock` and the dock shows its face.
    CompleteLevelIfBoardIsEmpty();
}

void PlayScript::FlyCopyToDock(CardScript& copy, Ease sideways) {
    constexpr float kHop = 0.35f;
    constexpr float kHopSeconds = 0.15f;
    constexpr float kSeconds = 0.45f;

    const Vec2 dock = DockDestCard->Self().Position();
    GrowToSizeOf(copy, DockDestCard->Self(), kSeconds);
    copy.Animate().MoveY(dock.y + kHop, kHopSeconds).Eased(Ease::OutQuad);
    // The fall starts at 0.25 seconds and ends at 0.4, before the sideways move ends at 0.45 and
    // destroys the copy.
    copy.Animate().MoveY(dock.y, kHopSeconds).Eased(Ease::OutQuad).Delayed(0.25f);
    copy.Animate().MoveX(dock.x, kSeconds).Eased(sideways).OnComplete([this, &copy] {
        DockDestCard->CopyPaperFrom(copy);
        DockDestCard->RefreshCardSprite();
        copy.Self().Destroy();
    });
}

Routine PlayScript::FlyJokerToDock() {
    constexpr Vec2 kOvershoot{0.0714f, 0.6f};

    // Both flags hold off further moves and undo until the joker has landed.
    PausingAnimPlaying = jokerFlying_ = true;
    // It may still be sliding back from an undo.
    CompleteTweens(joker->Self());
    joker->SetOrderLayer(SortingLayer::UILayer, CardOrders::kFlyingJoker);
    const Vec2 dock = DockDestCard->Self().Position();
    const Tweener flight = joker->Animate();

    flight.MoveY(dock.y + kOvershoot.y, 0.17f).Eased(Ease::OutQuart);
    flight.RotateBy(19, 0.19f).Eased(Ease::OutQuart);
    flight.MoveX(dock.x + kOvershoot.x, 0.25f).Eased(Ease::Linear);
    co_await Seconds(0.25f);

    GrowToSizeOf(*joker, DockDestCard->Self(), 0.2f);
    flight.MoveX(dock.x, 0.29f).Eased(Ease::OutQuart);
    flight.RotateTo(0, 0.29f).Eased(Ease::OutQuint);
    flight.MoveY(dock.y, 0.3f).Eased(Ease::OutQuart);
    co_await Seconds(0.3f);

    PausingAnimPlaying = jokerFlying_ = false;
    joker->Self().SetActive(false);
    DockDestCard->RefreshCardSprite();
}

}  // namespace VEY::Brackwell
