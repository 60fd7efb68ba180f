#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "records/DateTime.h"
#include "server/Messages.h"

namespace VEY::Brackwell {
struct Announcement;
}

namespace VEY::Brackwell::Server {

class Database;
class PriceList;

// The two functions are called on the server's own threads, one call at a time.
struct ServiceOptions {
    std::filesystem::path databaseFile;  // empty: in memory
    std::filesystem::path assetFolder;   // read at the first purchase
    std::function<DateTime()> clock;
    std::function<void(std::string_view)> reportFault;  // optional; is told why a request got status 500
};

// The game server without its network: a request in, a reply out. Any thread may call it.
class Service {
public:
    // Throws std::runtime_error, naming the file, if the database cannot be used.
    explicit Service(ServiceOptions options);
    ~Service();

    // One transaction: a request that is refused or fails changes nothing.
    Reply Handle(const Request& request);

    // The operator's controls. They are kept in the database, and hold from the next request on.
    void SetMaintenance(bool on);
    void SetMinVersion(std::string_view version);
    void Announce(const Announcement& announcement);

private:
    struct Endpoint;

    static const Endpoint& Route(const Request& request);

    Reply AppStart(const Request& request);
    Reply ProgressSync(const Request& request);
    Reply GetLocationInfo(const Request& request);
    Reply BuyItem(const Request& request);
    Reply BuyItemCharged(const Request& request);
    Reply Sell(const Request& request, bool ifCharged);
    Reply BoughtCoins(const Request& request);
    Reply Feedback(const Request& request);
    Reply ReportError(const Request& request);
    Reply TestConnection(const Request& request);

    ServiceOptions options_;
    std::mutex mutex_;
    std::unique_ptr<Database> database_;
    std::unique_ptr<PriceList> prices_;
};

}  // namespace VEY::Brackwell::Server
