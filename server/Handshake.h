#pragma once

#include "records/ServerRecords.h"

namespace VEY::Brackwell::Server {

class Database;

// Judges the game's version, gives a player who has not signed in an identity, and passes on the news.
AppStartResponse Greet(Database& database, const AppStartData& request, DateTime now);

}  // namespace VEY::Brackwell::Server
