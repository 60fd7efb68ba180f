/*
 * Turns one request into one reply. Handle takes the lock, finds the endpoint for the path, method
 * and query, then opens a transaction, looks at the maintenance switch and runs the endpoint's
 * method. Most of those methods verify and decode a signed record, pass it to a function that
 * works on the database, and encode what comes back. A Refusal thrown anywhere on that path
 * becomes the reply, and any other exception becomes a reported fault. The operator's setters take
 * the same lock.
 */
#include "server/Service.h"

#include <fmt/format.h>

#include "BuildSettings.h"
#include "records/Serializer.h"
#include "server/Handshake.h"
#include "server/Inbox.h"
#include "server/PriceList.h"
#include "server/Progress.h"
#include "server/Schema.h"
#include "server/Shop.h"
#include "trust/Digest.h"

namespace VEY::Brackwell::Server {
namespace {

constexpr std::size_t kLargestRecord = 1 << 20;  // once it is out of its envelope

// The signature is checked before anything is unpacked or decoded, so bytes that fail it never
// reach the decoder. What it covers is the body as sent, still in its envelope.
template <class R>
R ReadSigned(const Request& request) {
    const std::optional<ByteView> payload = Trust::Verify(BuildSettings::kCommSecret, AsBytes(request.body));
    if (!payload) throw Refusal(Status::Forbidden, "Invalid signature");
    try {
        Bytes large;
        if (std::optional<R> record = Decode<R>(PlainWithin(*payload, large, kLargestRecord)))
            return std::move(*record);
    } catch (const TooLargeError&) {
        throw Refusal(Status::TooLarge, "Request too large");
    } catch (const DecodeError&) {
        // Refused below, like a nil.
    }
    throw Refusal(Status::BadRequest, "Malformed request");
}

// Copies the bytes, so callers may pass a temporary that dies at the end of their statement.
Reply Unsigned(ByteView record) {
    return {.body = std::string(AsText(record)), .isRecord = true};
}

Reply Signed(ByteView record) {
    return Unsigned(Trust::Sign(BuildSettings::kCommSecret, record));
}

std::string_view PathOf(const Request& request) {
    return request.target.substr(0, request.target.find('?'));
}

/// What follows the '?', if anything.
std::string_view QueryOf(const Request& request) {
    // Without a '?' the path is the whole target, and one past it would make substr throw; the
    // minimum gives an empty query instead. In "/BuyItem.ashx?charged" the path has 13 characters,
    // so the query starts at 14.
    const std::size_t start = std::min(PathOf(request).size() + 1, request.target.size());
    return request.target.substr(start);
}

/// How games asked `BuyItem.ashx` whether it had charged, before the question had an endpoint of its own.
constexpr std::string_view kOldIfChargedQuery = "charged";

// An endpoint refuses the queries it does not know rather than ignore them: a question that a server ignored
// might be taken for a purchase.
bool TakesNoQuery(std::string_view query) {
    return query.empty();
}

bool TakesOldIfCharged(std::string_view query) {
    return query.empty() || query == kOldIfChargedQuery;
}

/// One number a send, so that a copy of a send can be told from another send.
bool TakesSend(std::string_view query) {
    // Only the shape is tested: "r=5" passes, "r=5&x=1" does not.
    return query.empty() || (query.starts_with("r=") && query.find('&') == std::string_view::npos);
}

/// The feedback itself, which its reader checks.
bool TakesAnyQuery(std::string_view) {
    return true;
}

}  // namespace

// A row that names no query check gets the strictest one.
struct Service::Endpoint {
    std::string_view method;
    std::string_view path;
    Reply (Service::*serve)(const Request&);
    bool (*takes)(std::string_view query) = TakesNoQuery;
};

Service::Service(ServiceOptions options) : options_(std::move(options)) {
    try {
        database_ = std::make_unique<Database>(options_.databaseFile);
        // Runs at every start, which is harmless: the tables are made only if missing, and the
        // settings row is not overwritten.
        database_->RunScript(kSchema);
    } catch (const DatabaseError& error) {
        throw DatabaseError(
            fmt::format("Cannot use the database {}: {}", options_.databaseFile.native(), error.what()));
    }
}

// Defined here because the unique_ptr members need the complete Database and PriceList to delete
// them.
Service::~Service() = default;

const Service::Endpoint& Service::Route(const Request& request) {
    // Static, since the caller keeps a reference to a row after this returns.
    static constexpr Endpoint kEndpoints[] = {
        {"POST", "/AppStart2.ashx", &Service::AppStart},
        {"POST", "/ProgressSync.ashx", &Service::ProgressSync},
        {"POST", "/GetLocationInfo.ashx", &Service::GetLocationInfo},
        {"POST", "/BuyItem.ashx", &Service::BuyItem, TakesOldIfCharged},
        {"POST", "/BuyItemCharged.ashx", &Service::BuyItemCharged},
        {"POST", "/BoughtCoins.ashx", &Service::BoughtCoins, TakesSend},
        {"POST", "/ReportError.ashx", &Service::ReportError},
        {"GET", "/Feedback.ashx", &Service::Feedback, TakesAnyQuery},
        {"GET", "/TestConnection.ashx", &Service::TestConnection},
    };
    if (request.body.size() > kLargestBody) throw Refusal(Status::TooLarge, "Request too large");
    for (const Endpoint& endpoint : kEndpoints) {
        if (endpoint.path != PathOf(request)) continue;
        if (endpoint.method != request.method) throw Refusal(Status::WrongMethod, "Wrong method");
        if (!endpoint.takes(QueryOf(request))) throw Refusal(Status::BadRequest, "Unknown query");
        return endpoint;
    }
    throw Refusal(Status::NotFound, "No such endpoint");
}

Reply Service::Handle(const Request& request) {
    // Held for the whole request. It also guards the price list and keeps calls to the clock and
    // reportFault one at a time; neither may call back into this service, as the mutex is not
    // recursive.
    const std::scoped_lock lock(mutex_);
    try {
        const Endpoint& endpoint = Route(request);
        return database_->Transact([&] {
            if (database_->Number("SELECT maintenance FROM settings").value_or(0) != 0)
                return Reply{.body = "Maintenance"};
            return (this->*endpoint.serve)(request);
        });
    } catch (const Refusal& refusal) {
        return refusal.ToReply();
    } catch (const std::exception& fault) {
        // Only the path is reported; a feedback query holds what the player wrote.
        if (options_.reportFault) options_.reportFault(fmt::format("{}: {}", PathOf(request), fault.what()));
        return {Status::Fault, "Internal error"};
    }
}

Reply Service::AppStart(const Request& request) {
    return Unsigned(Encode(Greet(*database_, ReadSigned<AppStartData>(request), options_.clock())));
}

Reply Service::ProgressSync(const Request& request) {
    return Signed(EncodeEnveloped(Synchronise(*database_, ReadSigned<SyncData>(request), options_.clock())));
}

Reply Service::GetLocationInfo(const Request& request) {
    return Unsigned(Encode(RankFriends(*database_, ReadSigned<LocationInfoRequest>(request))));
}

Reply Service::BuyItem(const Request& request) {
    // Route has let through only an empty query or the old question, so anything else here is a
    // plain purchase.
    return Sell(request, /*ifCharged=*/QueryOf(request) == kOldIfChargedQuery);
}

Reply Service::BuyItemCharged(const Request& request) {
    return Sell(request, /*ifCharged=*/true);
}

// The record is verified before the price list is loaded. If loading throws, prices_ stays null
// and the next sale tries again.
Reply Service::Sell(const Request& request, bool ifCharged) {
    const auto item = ReadSigned<BuyItemData>(request);
    // Not read at the start: a game with damaged content must come up far enough to say so.
    if (!prices_) prices_ = std::make_unique<PriceList>(options_.assetFolder);
    return Signed(Encode(SellItem(*database_, *prices_, item, options_.clock(), ifCharged)));
}

Reply Service::BoughtCoins(const Request& request) {
    // Keeps the '?': "/BoughtCoins.ashx?r=5" gives "?r=5", and no query gives an empty send.
    // CreditPack stores this text and compares later sends with it, so a changed form would no
    // longer match stored rows.
    const std::string_view send = request.target.substr(PathOf(request).size());
    return Signed(
        Encode(CreditPack(*database_, ReadSigned<BoughtCoinsData>(request), send, options_.clock())));
}

Reply Service::Feedback(const Request& request) {
    StoreFeedback(*database_, QueryOf(request), options_.clock());
    return {.body = "success"};
}

Reply Service::ReportError(const Request& request) {
    StoreErrorReport(*database_, ReadSigned<ReportErrorData>(request), options_.clock());
    return {.body = "success"};
}

// Reached only after the maintenance switch has been read, so "OK" also means that the database
// answered.
Reply Service::TestConnection(const Request&) {
    return {.body = "OK"};
}

void Service::SetMaintenance(bool on) {
    const std::scoped_lock lock(mutex_);
    // Needs no WHERE, as the table's check allows a single row.
    database_->Run("UPDATE settings SET maintenance = ?1", on);
}

void Service::SetMinVersion(std::string_view version) {
    const std::scoped_lock lock(mutex_);
    database_->Run("UPDATE settings SET min_version = ?1", version);
}

void Service::Announce(const Announcement& announcement) {
    const std::scoped_lock lock(mutex_);
    // An announcement with an existing id replaces the old one. The values follow the table's
    // column order.
    database_->Run("INSERT OR REPLACE INTO announcements VALUES (?1, ?2, ?3, ?4, ?5, ?6)", announcement.Id,
                   ToString(announcement.StartDate), ToString(announcement.EndDate), announcement.Caption,
                   announcement.Text, announcement.ShowTimes);
}

}  // namespace VEY::Brackwell::Server
