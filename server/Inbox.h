#pragma once

#include <string_view>

#include "records/ServerRecords.h"

// What players send for a person to read. Only the newest are kept, so that nobody can fill the disk.
namespace VEY::Brackwell::Server {

class Database;

// `query` is what follows the "?" of the address, still escaped.
void StoreFeedback(Database& database, std::string_view query, DateTime now);

void StoreErrorReport(Database& database, const ReportErrorData& report, DateTime now);

}  // namespace VEY::Brackwell::Server
