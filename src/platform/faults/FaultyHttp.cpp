#include "platform/faults/FaultyHttp.h"

namespace VEY::Platform {
namespace {

WebRequest Failed(std::string_view error) {
    const WebRequest request;
    request.Fail(std::string(error));
    return request;
}

WebRequest Answered(int status, std::string_view text) {
    const WebRequest request;
    request.Finish({status, "text/plain", Bytes(text.begin(), text.end())}, StatusError(status));
    return request;
}

HttpReply Harmed(HttpReply reply, HttpFault fault) {
    constexpr std::size_t kGarbageSize = 64;
    constexpr std::uint8_t kGarbageByte = 0xC1;  // begins neither a MessagePack value nor a UTF-8 letter
    if (fault == HttpFault::Corrupt && !reply.body.empty()) reply.body.front() ^= 0xFF;
    if (fault == HttpFault::CutShort) reply.body.resize(reply.body.size() / 2);
    if (fault == HttpFault::Garbage) reply.body.assign(kGarbageSize, kGarbageByte);
    return reply;
}

}  // namespace

WebRequest FaultyHttp::Send(HttpRequest request) {
    const std::optional<HttpFault> fault = plan_.Next((request.body ? "POST " : "GET ") + request.url);
    if (!fault) return http_.Send(std::move(request));
    spoiled_.push_back(
        {.fault = *fault, .source = Dispatch(std::move(request), *fault), .held = *fault == HttpFault::Held});
    return spoiled_.back().result;
}

WebRequest FaultyHttp::Dispatch(HttpRequest request, HttpFault fault) {
    switch (fault) {
        case HttpFault::Unresolved: return Failed(kCannotResolveHost);
        case HttpFault::Refused: return Failed(kCannotConnect);
        case HttpFault::TimedOut: return Failed(kRequestTimeout);
        case HttpFault::ServerError: return Answered(500, "Internal error");
        case HttpFault::Maintenance: return Answered(200, "Maintenance");
        case HttpFault::NoAnswer: return {};
        default: return http_.Send(std::move(request));
    }
}

void FaultyHttp::Poll() {
    http_.Poll();
    Deliver();
}

bool FaultyHttp::WaitUntilIdle(std::chrono::milliseconds limit) {
    const bool idle = http_.WaitUntilIdle(limit);
    Deliver();
    return idle;
}

void FaultyHttp::ReleaseHeldReplies() {
    for (Spoiled& request : spoiled_) request.held = false;
}

void FaultyHttp::Deliver() {
    for (const auto& [fault, source, result, held] : spoiled_) {
        if (held || !source.IsDone()) continue;
        if (fault == HttpFault::ReplyLost) {
            result.Fail(std::string(kConnectionLost));
        } else {
            result.Finish(Harmed(source.Value(), fault), source.Error());
        }
    }
    std::erase_if(spoiled_, [](const Spoiled& request) { return request.result.IsDone(); });
}

}  // namespace VEY::Platform
