/*
 * Instantiates Encode and Decode for the content records, which compiles their formatters in this
 * translation unit. Callers see just the declarations, so a record that they encode without such
 * an instantiation fails at link time.
 */
#include "records/AppInitRecords.h"
#include "records/IntroRecords.h"
#include "records/LevelRecords.h"
#include "records/MainRecords.h"
#include "records/wire/Registry.h"

namespace VEY::Brackwell {

// The order of these lines has no effect, and a nested record's formatter is also instantiated
// through the record that holds it.
BRACKWELL_REGISTER(GameRewardData);
BRACKWELL_REGISTER(EventTriggerData);
BRACKWELL_REGISTER(GameEventData);
BRACKWELL_REGISTER(LoadedFeatureData2);
BRACKWELL_REGISTER(LoadedCardData2);
BRACKWELL_REGISTER(LoadedLocationData2);
BRACKWELL_REGISTER(SoundSequenceData);
BRACKWELL_REGISTER(SoundCompositionData);
BRACKWELL_REGISTER(GameOverlayData);
BRACKWELL_REGISTER(EpisodeData);

BRACKWELL_REGISTER(Unlock);
BRACKWELL_REGISTER(LoadedObjectiveData2);
BRACKWELL_REGISTER(LoadedMainLocationData2);
BRACKWELL_REGISTER(MainEpisodeData2);
BRACKWELL_REGISTER(MapLayoutPositionData2);
BRACKWELL_REGISTER(MapLayoutData2);
BRACKWELL_REGISTER(LoadedBoostData2);
BRACKWELL_REGISTER(MainApplicationData2);

BRACKWELL_REGISTER(ShopItem);
BRACKWELL_REGISTER(CollectionLD);
BRACKWELL_REGISTER(AppInitData);

BRACKWELL_REGISTER(FeedbackData);
BRACKWELL_REGISTER(NewsData);
BRACKWELL_REGISTER(TipData);
BRACKWELL_REGISTER(IntroData);

}  // namespace VEY::Brackwell
