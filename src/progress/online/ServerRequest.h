#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "platform/Http.h"
#include "records/Serializer.h"

namespace VEY::Brackwell {

/// One exchange with the game server. `Api` checks its reply for maintenance and for its signature.
///
///     const ServerRequest request = ServerRequest::Post("BuyItem.ashx", Encode(order));
///     co_await request.Finished();
class ServerRequest {
public:
    static constexpr std::chrono::seconds kUsualTimeout{20};
    static constexpr int kNotFound = 404;

    /// Signs `payload`. `endpoint` may end in a query.
    static ServerRequest Post(std::string_view endpoint, ByteView payload,
                              std::chrono::milliseconds timeout = kUsualTimeout);
    static ServerRequest Get(std::string_view endpoint);

    Routine Finished() const;

    /// Without its query, which is not for the log.
    const std::string& Address() const { return address_; }
    bool Failed() const { return !Error().empty(); }
    const std::string& Error() const { return request_.Error(); }
    /// The server was reached and broke down; any other failure is a lost connection.
    bool IsServerFault() const { return Error().find("500") != std::string::npos; }
    /// The server was reached and has no such endpoint: it is older than the request.
    bool IsUnknownEndpoint() const { return request_.Value().status == kNotFound; }

    /// Whether the reply is a message from the server rather than a record.
    bool IsText() const { return request_.Value().IsPlainText(); }
    bool Says(std::string_view words) const {
        return IsText() && AsText(Body()).find(words) != std::string::npos;
    }
    ByteView Body() const { return request_.Value().body; }
    const std::string& ContentType() const { return request_.Value().contentType; }
    /// The start of the reply in printable ASCII, for the log.
    std::string Excerpt() const;

private:
    ServerRequest(std::string_view endpoint, std::optional<Bytes> body, std::chrono::milliseconds timeout);

    std::string address_;
    Platform::WebRequest request_;
};

void WarnOfUndecodableReply(const DecodeError& error);

/// The record in a reply's payload, enveloped or not; nothing, with a warning, for any other bytes.
template <class Record>
std::optional<Record> DecodeReply(ByteView payload) {
    try {
        return DecodeEnveloped<Record>(payload);
    } catch (const DecodeError& error) {
        WarnOfUndecodableReply(error);
        return std::nullopt;
    }
}

}  // namespace VEY::Brackwell
