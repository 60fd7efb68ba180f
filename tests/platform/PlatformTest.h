/*
 * Gives each test a platform on a temporary folder, with a calendar that moves when the test says
 * so. Tests reach the services through World() and inject faults through Faulty(). Changed options
 * take effect at the next Restart(), which keeps folder and calendar, as a second start of the
 * game would find them.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/Calendar.h"
#include "platform/Files.h"
#include "platform/LocalPlatform.h"
#include "platform/Sheets.h"
#include "platform/faults/Faults.h"
#include "support/TempFolder.h"

namespace VEY::Platform {

// The real platform on a data folder of its own.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() { Restart(); }

    void Restart() {
        platform.reset();
        platform.emplace(options, calendar);
    }

    Services& World() { return platform->GetServices(); }
    Faults& Faulty() { return platform->GetFaults(); }

    template <class T>
    Pending<T> Await(Pending<T> answer) {
        // Also catches an answer that was delivered too early.
        EXPECT_FALSE(answer.IsDone()) << "Answers arrive in Poll() only";
        platform->WaitUntilIdle();
        platform->Poll();
        EXPECT_TRUE(answer.IsDone());
        return answer;
    }

    TempFolder folder;
    PlatformOptions options{.dataFolder = folder / "share/data", .assetFolder = folder.Path()};
    VirtualCalendar calendar{*ParseDateTime("2030-01-31T12:00:00Z")};
    std::optional<LocalPlatform> platform;
};

}  // namespace VEY::Platform
