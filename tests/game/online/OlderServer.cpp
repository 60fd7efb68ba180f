/*
 * Listens on a free local port and hands requests to an in-process service, after turning away
 * unlisted paths and dropping the queries of most others. The port is bound before the thread
 * starts, so `Port()` is valid as soon as the constructor returns. Stopping the listener lets that
 * thread finish and be joined.
 */
#include "game/online/OlderServer.h"

#include <algorithm>
#include <string_view>

namespace VEY::Brackwell {
namespace {

constexpr std::string_view kEndpoints[] = {"/AppStart2.ashx", "/ProgressSync.ashx",  "/GetLocationInfo.ashx",
                                           "/BuyItem.ashx",   "/BoughtCoins.ashx",   "/ReportError.ashx",
                                           "/Feedback.ashx",  "/TestConnection.ashx"};
/// A pack's send, and the feedback itself. Every other endpoint ignored its query.
constexpr std::string_view kEndpointsWithQuery[] = {"/BoughtCoins.ashx", "/Feedback.ashx"};

bool IsAmong(std::string_view path, std::span<const std::string_view> paths) {
    return std::ranges::find(paths, path) != paths.end();
}

}  // namespace

OlderServer::OlderServer(Server::ServiceOptions options) : service_(std::move(options)) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        const Server::Reply reply = Serve(request);
        response.status = static_cast<int>(reply.status);
        response.set_content(reply.body, reply.isRecord ? "application/octet-stream" : "text/plain");
    };
    listener_.Get(".*", serve);
    listener_.Post(".*", serve);
    port_ = listener_.bind_to_any_port("127.0.0.1");
    if (port_ < 0) throw std::runtime_error("The older server cannot listen");
    // `ended_` is set however listening ends, so the destructor's wait also finishes if the
    // listener never got to run.
    thread_ = std::jthread([this] {
        listener_.listen_after_bind();
        ended_ = true;
    });
}

OlderServer::~OlderServer() {
    // Until it runs, stop() would go unnoticed.
    while (!listener_.is_running() && !ended_) std::this_thread::yield();
    listener_.stop();
}

Server::Reply OlderServer::Serve(const httplib::Request& request) {
    const std::string_view path = request.path;
    if (!IsAmong(path, kEndpoints)) return {Server::Status::NotFound, "No such endpoint"};
    // `target` still has the query and `path` does not: "/BuyItem.ashx?a=1" is passed on as
    // "/BuyItem.ashx", but "/Feedback.ashx?a=1" stays whole.
    const std::string_view target = IsAmong(path, kEndpointsWithQuery) ? request.target : path;
    return service_.Handle({request.method, target, request.body});
}

}  // namespace VEY::Brackwell
