#include "app/audio/AudioManager.h"
#include "app/audio/Sounds.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "play/hud/PlayUIScript.h"
#include "play/level/CardOrders.h"
#include "progress/Api.h"

// Taking a move back, and the steps that the play controller itself records for that.
namespace VEY::Brackwell {

void PlayScript::AddNewUndo() {
    UndoMethods.OpenGroup();
    AddUndoStep(UndoDockValues());
    PlayUIScript::Inst->RefreshUndoButton();
}

bool PlayScript::CanUndo() const {
    return !UndoMethods.IsEmpty() && IsAtPlayersDisposal() && !CardIsBeingPlayed();
}

void PlayScript::UndoAction() {
    if (!CanUndo()) return Api::LogError("UndoAction() Undo was bought but cant be applied.");
    ++UndosUsed;
    Api::Log("UndoAction() Undoing {} actions", UndoMethods.StepsInNewest());
    AudioManager::PlayEffect(Sounds_UI_Undo, 1.2f);
    UndoMethods.UndoNewest();
    PlayUIScript::Inst->RefreshUndoButton();
}

void PlayScript::ResetUndoActions() {
    if (moveUnderWay_) {
        moveIsFinal_ = true;
        return;
    }
    UndoMethods.Clear();
    PlayUIScript::Inst->RefreshUndoButton();
}

// All of them at once: leaves can scrap, in the same move, the value that the move has just laid.
UndoStep PlayScript::UndoDockValues() {
    return [this, history = destDeckValueHistory] {
        destDeckValueHistory = history;
        ShowNewestDockValue();
    };
}

void PlayScript::UndoDeckDestValue() {
    if (destDeckValueHistory.size() < 2) return;
    destDeckValueHistory.pop_back();
    ShowNewestDockValue();
}

void PlayScript::ShowNewestDockValue() {
    const CardValue value = CardValue::FromHistoryCode(destDeckValueHistory.back());
    DockDestCard->ChangeValue(value.suit, value.rank);
}

// The place is the one that the card left, which for a moving card need not be where it was dealt.
UndoStep PlayScript::UndoPlayCard(CardScript& playedCard, Vec2 place, float turn) {
    return [this, card = Ref(playedCard), place, turn, points = PointsForNextCard()] {
        Object& object = card->Self();
        object.SetActive(true);
        object.SetLocalPosition(place);
        object.SetLocalRotation(turn);
        object.scale = {1, 1};
        card->RefreshCardSprite();
        AddActiveCard(*card);
        AddScore(-points);
    };
}

UndoStep PlayScript::UndoNextCardToDockDest(CardScript& card) {
    return [this, card = Ref(card)] {
        Api::LogDebug("IEnumerator UndoNextCardToDockDest() start");
        std::erase(deckInactiveCards, card);
        deckPoolCards.push_back(card);
        card->Self().SetActive(true);
        RefreshDeckCards();
    };
}

void PlayScript::UndoJokerToDockDest() {
    constexpr float kSlideSeconds = 0.1f;

    Api::Log("IEnumerator UndoJokerToDockDest() start");
    KillTweens(joker->Self());
    joker->Self().SetActive(true);
    joker->SetOrderLayer(SortingLayer::UILayer, CardOrders::kJokerInSlot);
    joker->Animate().LocalMove({}, kSlideSeconds).Eased(Ease::OutQuad);
    joker->Animate().RotateTo(dockJokerSlot->Rotation(), kSlideSeconds);
    joker->Animate().Scale(1, kSlideSeconds);
}

}  // namespace VEY::Brackwell
