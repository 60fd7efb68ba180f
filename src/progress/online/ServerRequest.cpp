/*
 * Sends a request as soon as it is constructed and lets the caller wait, frame by frame, before
 * reading the reply.
 */
#include "progress/online/ServerRequest.h"

#include <algorithm>

#include "app/Game.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

constexpr std::size_t kLongestExcerpt = 200;

}  // namespace

ServerRequest::ServerRequest(std::string_view endpoint, std::optional<Bytes> body,
                             std::chrono::milliseconds timeout) {
    std::string url = Api::GetServerUrl() + std::string(endpoint);
    // Without a '?', find gives npos and the whole URL is kept. This has to precede the next line,
    // which moves url away.
    address_ = url.substr(0, url.find('?'));
    request_ = Game::Services().http.Send({std::move(url), std::move(body), timeout});
}

ServerRequest ServerRequest::Post(std::string_view endpoint, ByteView payload,
                                  std::chrono::milliseconds timeout) {
    return {endpoint, Api::HashDataFile(payload), timeout};
}

ServerRequest ServerRequest::Get(std::string_view endpoint) {
    return {endpoint, std::nullopt, kUsualTimeout};
}

Routine ServerRequest::Finished() const {
    while (!request_.IsDone()) co_await NextFrame();
}

std::string ServerRequest::Excerpt() const {
    std::string excerpt(AsText(Body()).substr(0, kLongestExcerpt));
    // Replacement is byte by byte, so a line break becomes one '?' and a two-byte UTF-8 letter
    // becomes two.
    std::ranges::replace_if(
        excerpt, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
    return excerpt;
}

void WarnOfUndecodableReply(const DecodeError& error) {
    Api::LogWarning("DecodeReply() the server's reply cannot be decoded: {}", error.what());
}

}  // namespace VEY::Brackwell
