/*
 * Checks the two outputs of usage events, the local record and the analytics service, by reading
 * the one file in which both leave lines. Lines marked "event" come from the game's own record and
 * those beginning with "service-" from the service. The tests cover events raised before the
 * service is ready, a service that fails to start, and the timers behind durations.
 */
#include "progress/EventLogger.h"

#include "app/Game.h"
#include "game/progress/ProgressTest.h"
#include "platform/Files.h"
#include "platform/faults/Faults.h"

namespace VEY::Brackwell {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class UsageEvents : public ProgressTest {
protected:
    static std::string Recorded() {
        return std::string(AsText(Game::Services().data.Read("platform/analytics.jsonl").value()));
    }
};

TEST_F(UsageEvents, ReachBothSinksEvenIfRaisedBeforeTheServiceIsReady) {
    Launch();
    EventLogger::Inst->LogBoostCollected(4, GameRewardType::Broom, 3);

    const std::string recorded = Recorded();
    EXPECT_THAT(
        recorded,
        HasSubstr(
            R"("event","name":"BoostCollection","values":{"collectionId":4,"boostType":"Broom","amount":3})"));
    EXPECT_THAT(
        recorded,
        HasSubstr(
            R"("service-event","name":"BoostCollection","values":{"collectionId":"4","boostType":"Broom","amount":"3"})"));
    // This event is raised during launch, so it shows that waiting events are passed on later. The
    // values above differ by sink: the record keeps 4 as a number, the service gets it as text.
    EXPECT_THAT(recorded, HasSubstr(R"("service-event","name":"LoadStart")"));
    EXPECT_THAT(recorded, HasSubstr(R"("service-property","name":"Store")"));
}

TEST_F(UsageEvents, AFailedServiceGetsNothingAndOnlyThoseThatWaitedAreMourned) {
    options.beforeStart = [](Driver& starting) {
        // The fault has to be in place before the game starts, because the service is checked
        // during launch.
        starting.Faults().analytics.Add({"UnavailableMissing", "check"});
    };
    ExpectError("UnavailableMissing");
    Launch();
    EventLogger::Inst->LogLivesRefillBuy(1);
    Wait(61);

    EXPECT_THAT(Recorded(), HasSubstr(R"("event","name":"LivesRefill")"));
    // The open-ended text matches service events and service properties alike, so neither may
    // appear.
    EXPECT_THAT(Recorded(), Not(HasSubstr(R"("service-)")));
    EXPECT_THAT(driver->LogLines(), Contains(HasSubstr("Event LoadStart cannot be logged")));
    EXPECT_THAT(driver->LogLines(), Not(Contains(HasSubstr("Event LivesRefill"))));
}

TEST_F(UsageEvents, ATimerKeepsItsFirstStartAndRoundsHalvesToEven) {
    Launch();
    EventLogger& events = *EventLogger::Inst;
    events.LogLocationStart(1);
    driver->Skip(2.5);
    // 2.5 rounds down to 2 and, one second later, 3.5 rounds up to 4. Had the second start reset
    // the timer, the later reading would be 1.
    EXPECT_EQ(events.GetEventTimeSinceStart("LocationStart"), 2);

    ExpectError("LocationStart is already in eventTimers!");
    events.LogLocationStart(1);
    driver->Skip(1);
    EXPECT_EQ(events.GetEventTimeSinceStart("LocationStart"), 4);
    events.LogLocationFinish(1);
    EXPECT_EQ(events.GetEventTimeSinceStart("LocationStart"), 0);
}

}  // namespace
}  // namespace VEY::Brackwell
