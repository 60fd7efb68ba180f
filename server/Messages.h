#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace VEY::Brackwell::Server {

inline constexpr std::size_t kLargestBody = 256 << 10;

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    WrongMethod = 405,
    TooLarge = 413,
    Fault = 500,
};

struct Request {
    std::string_view method;
    std::string_view target;  // the path and the query, as they were sent
    std::string_view body;
};

struct Reply {
    Status status = Status::Ok;
    std::string body;
    bool isRecord = false;  // otherwise plain text
};

// Ends a request with a short text, and undoes whatever it has changed.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const char* text) : std::runtime_error(text), status_(status) {}

    Reply ToReply() const { return {status_, what()}; }

private:
    Status status_;
};

}  // namespace VEY::Brackwell::Server
