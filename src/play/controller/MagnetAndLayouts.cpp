/*
 * Puts a magnet on the dock, shows which board cards it can take, and removes it again; it also
 * switches the board between layouts. Whether a magnet is active is read from the dock's feature
 * list alone, so the coroutines that mark cards can tell that it has gone after a wait. Undo steps
 * call the same methods with recording turned off, so that taking a move back records nothing new.
 */
#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "app/audio/Sounds.h"
#include "engine/core/TypeName.h"
#include "features/cards/pictures/FeatureMagnet.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "progress/Api.h"

// The magnet on the dock, which takes any free card once, and the switch between a board's layouts.
namespace VEY::Brackwell {
namespace {

constexpr float kFieldEndSeconds = 0.33f;
/// By then the cards that the magnet's own card uncovered are free to be pulled.
constexpr float kSecondLookSeconds = 0.25f;

bool CanBePulled(const CardScript& card) {
    // The last argument leaves the dock's value out of the question, so a free card of any rank
    // passes.
    return card.IsPlayable(false, false, true);
}

void SetPulled(CardScript& card, bool pulled) {
    card.AnimatorSetBool("MagnetPulling", pulled, !pulled);
}

}  // namespace

void PlayScript::ActivateMagnet(bool addUndo, bool activateGraphics) {
    // Recorded before the magnet is attached, because the step notes whether one was active until
    // now.
    if (addUndo) RecordMagnetForUndo();
    LoadedFeatureData2 record;
    record.Type = CardFeatureType::Changeling;
    const Template prefab = GameControllerScript::GetFeaturePrefab(record.Type, record.Skin);
    auto& magnet =
        dynamic_cast<FeatureMagnet&>(DockDestCard->AttachFeature(prefab, DockDestCard->Self(), record));
    magnet.Mode = MagnetMode::DockDest;
    magnet.Setup();
    DockDestCard->SortFeature(magnet);
    // A magnet that comes with a played card stays hidden until that card lands and
    // `ActivateMagnetGraphics` shows it.
    magnet.Self().SetActive(activateGraphics);

    Level().Run(StartMagnetPullingCoroutine());
    Level().Run(UpdateMagnetAffectedCardsCourutine(kSecondLookSeconds));
}

void PlayScript::RecordMagnetForUndo() {
    AddUndoStepOnce(&DockDestCard, [this, wasActive = IsMagnetActive()] {
        // Clears first, so the dock ends up with one magnet or none, whatever the move left there.
        ClearDockDestFeatures(false);
        if (wasActive) ActivateMagnet(false, true);
    });
}

void PlayScript::ActivateMagnetGraphics() {
    for (const Ref<FeatureMagnet>& magnet : DockDestCard->GetFeatures<FeatureMagnet>(false)) {
        magnet->Self().SetActive(true);
        magnet->InitMagnet();
    }
}

// The dock carries no other kind of feature.
bool PlayScript::IsMagnetActive() const {
    return !DockDestCard->features.empty();
}

void PlayScript::DeactivateMagnet(FeatureScript& magnet, bool addUndo) {
    if (addUndo) RecordMagnetForUndo();
    AudioManager::PlayEffect(Sounds_Card_Feature_MagnetPull, 1.2f);
    // Leaves the list at once, so the magnet counts as inactive while its object lives on for the
    // 0.33 seconds of the closing animation.
    std::erase(DockDestCard->features, Ref(magnet));
    magnet.Graphics->Require<Animator>().SetTrigger("FieldEndAnim");
    magnet.Self().DestroyAfter(kFieldEndSeconds);
    for (const Ref<CardScript>& card : cards) SetPulled(*card, false);
}

void PlayScript::ClearDockDestFeatures(bool addUndo) {
    // Ends because `DeactivateMagnet` takes the front feature out of the list on each pass.
    while (IsMagnetActive()) {
        FeatureScript& featureScript = *DockDestCard->features.front();
        Api::LogDebug("featureScript.GetType().Name = {}", TypeName(typeid(featureScript)));
        DeactivateMagnet(featureScript, addUndo);
    }
}

/// A frame apart, so that the cards do not tremble in step.
Routine PlayScript::StartMagnetPullingCoroutine() {
    // Goes by index and tests both conditions again after each frame, since cards may leave the
    // board and the magnet may go while this waits.
    for (std::size_t i = 0; i < cards.size() && IsMagnetActive(); ++i) {
        if (!CanBePulled(*cards[i])) continue;
        SetPulled(*cards[i], true);
        co_await NextFrame();
    }
}

Routine PlayScript::UpdateMagnetAffectedCardsCourutine(float delay) {
    co_await Seconds(delay);
    if (!IsMagnetActive()) co_return;
    for (const Ref<CardScript>& card : cards) SetPulled(*card, CanBePulled(*card));
}

void PlayScript::ChangeLayout(bool addUndoStep) {
    // The old id is copied into the step, so undo returns to that layout instead of stepping on to
    // another.
    if (addUndoStep) AddUndoStepOnce(&CurrLayoutId, [this, old = CurrLayoutId] { UndoChangeLayout(old); });
    CurrLayoutId = GetNextLayout();
    for (const Ref<CardScript>& card : cards) card->RefreshCardFacing(true, false, true);
}

void PlayScript::UndoChangeLayout(int oldLayout) {
    CurrLayoutId = oldLayout;
    for (const Ref<CardScript>& card : cards) card->RefreshCardFacing(false, false, false);
}

}  // namespace VEY::Brackwell
