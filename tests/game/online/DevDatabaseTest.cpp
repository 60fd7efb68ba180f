/*
 * Runs the game with two servers within reach, each on its own database file, and checks that
 * `options.devDatabase` decides which of them it talks to. The fixture puts a watcher on the
 * game's HTTP traffic before it starts, so even the first handshake is recorded. Each test then
 * wins a level and compares the recorded requests with what the databases hold.
 */
#include "game/online/OnlineTest.h"

namespace VEY::Brackwell {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// The live server of `OnlineTest`, and a development server beside it on a database of its own.
class DevDatabaseTest : public OnlineTest {
    TempFolder devHome_;

protected:
    DevDatabaseTest() {
        options.devServer = devServer.Url();
        options.beforeStart = [this](Driver& starting) {
            starting.Faults().http.Watch(
                [this](std::string_view request) { requests.emplace_back(request); });
        };
    }
    // The watcher writes to `requests`, which is gone by the time ~OnlineTest runs, so the game
    // has to end here already.
    ~DevDatabaseTest() override { driver.reset(); }

    int CountIn(Server::Database& db, Server::Sql query) { return db.Number<int>(query).value(); }

    std::vector<std::string> requests;
    // Declared after `devHome_`, which gives its path, and before `devDatabase`, which opens the
    // same file.
    Server::GameServer devServer{{.databaseFile = devHome_ / "server.db",
                                  .assetFolder = options.assetFolder,
                                  .clock = [] { return MakeDate(2030, 2, 1); }}};
    Server::Database devDatabase{devHome_ / "server.db"};
};

TEST_F(DevDatabaseTest, OnTheDevelopmentDatabaseEveryRequestGoesToTheDevelopmentServer) {
    options.devDatabase = true;
    Open();
    SignIn("hare");
    Win(1, 900, 2);
    Settle();

    EXPECT_THAT(requests, Contains(HasSubstr("AppStart")));
    EXPECT_THAT(requests, Contains(HasSubstr("ProgressSync")));
    EXPECT_THAT(requests, Each(HasSubstr(" " + devServer.Url())));
    EXPECT_EQ(CountIn(devDatabase, "SELECT COUNT(*) FROM scores WHERE location = 1 AND score = 900"), 1);
    // Counts cannot be negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(CountIn(database, "SELECT COUNT(*) FROM accounts") + CountIn(database,
                                                                           "SELECT COUNT(*) FROM "
                                                                           "offline_players"),
              0);
    EXPECT_THAT(Api::GetFullVersionString(), EndsWith(" dDB"));
    EXPECT_THAT(driver->LogLines(), Contains(AllOf(StartsWith("Brackwell "), HasSubstr(" dDB on "))));
}

TEST_F(DevDatabaseTest, OtherwiseTheDevelopmentServerHearsNothing) {
    Open();
    Win(1, 900, 2);
    Settle();

    // `Each` also holds for an empty list, so without this the next check would pass with nothing
    // recorded.
    EXPECT_THAT(requests, Not(IsEmpty()));
    EXPECT_THAT(requests, Each(HasSubstr(" " + server.Url())));
    EXPECT_EQ(CountIn(devDatabase, "SELECT COUNT(*) FROM offline_players"), 0);
    EXPECT_THAT(Api::GetFullVersionString(), Not(HasSubstr("dDB")));
}

}  // namespace
}  // namespace VEY::Brackwell
