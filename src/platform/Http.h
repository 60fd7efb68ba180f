#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Bytes.h"
#include "platform/Pending.h"

namespace VEY::Platform {

// The game tells failures apart by these texts, so none of them ever holds an address or a port.
inline constexpr std::string_view kCannotResolveHost = "Cannot resolve destination host";
inline constexpr std::string_view kCannotConnect = "Cannot connect to destination host";
inline constexpr std::string_view kRequestTimeout = "Request timeout";
inline constexpr std::string_view kConnectionLost = "CONNECTION_FAILURE: the reply was lost or cut short";

struct HttpRequest {
    std::string url;
    std::optional<Bytes> body;  // a POST with one, a GET without
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
};

struct HttpReply {
    int status = 0;
    std::string contentType;
    Bytes body;

    std::string_view Text() const { return AsText(body); }
    bool IsPlainText() const { return contentType.find("text/plain") != std::string::npos; }
};

// Any status but 2xx is an error too, "HTTP/1.1 500" for one, and keeps its reply.
using WebRequest = Pending<HttpReply>;

// Requests that never hold up a frame. Certificates are verified, and a request to an address that
// `AddressRefusal` refuses fails with its words.
class Http {
public:
    virtual ~Http() = default;

    // The request goes on to its end even if the result is dropped.
    virtual WebRequest Send(HttpRequest request) = 0;
    // Moves the requests on. They finish here and nowhere else.
    virtual void Poll() = 0;
    // Polls, in real time, until no request is under way or `limit` has passed. True if none is left.
    virtual bool WaitUntilIdle(std::chrono::milliseconds limit) = 0;

    WebRequest Get(std::string url) { return Send({.url = std::move(url)}); }
    WebRequest Post(std::string url, Bytes body) {
        return Send({.url = std::move(url), .body = std::move(body)});
    }
};

// Why no request may go to `url`, or the empty text. Requests go by https anywhere and by plain http to this
// machine only (127.0.0.0/8, localhost, [::1]), to a well-formed address with a port from 0 to 65535. No name
// is looked up. Throws std::runtime_error when the HTTP library cannot be loaded.
std::string AddressRefusal(const std::string& url);

// Percent-encodes all but letters, digits and "-._~", for a value in a query.
std::string EscapeUrl(std::string_view text);

// The error text of a reply with this status; empty for a success.
std::string StatusError(int status);

}  // namespace VEY::Platform
