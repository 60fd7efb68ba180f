#pragma once

#include <vector>

#include "records/LevelRecords.h"

namespace VEY::Brackwell {

/// A scripted event of the level in play. It keeps no count, and fires whenever its trigger holds.
class GameEvent {
public:
    /// In the order of the level's record.
    static std::vector<GameEvent>& Events();
    static std::vector<GameEvent> GetEventsWithTrigger(TriggerType triggerType);

    /// After the combo was raised.
    static void RunComboAddedTrigger(bool addUndo);
    /// After a board card was played.
    static void RunCardLayoutTrigger(bool addUndo);
    /// After a draw or the joker.
    static void RunCardNonLayoutTrigger(bool addUndo);

    void CheckComboTrigger(bool addUndo) const;
    void CheckCardTrigger(bool addUndo) const;
    void TriggerEvent(bool addUndo) const;

    Brackwell::GameEventData GameEventData;

private:
    bool IsCardCountReached() const;
    void PlaceCountDown(bool addUndo) const;
};

}  // namespace VEY::Brackwell
