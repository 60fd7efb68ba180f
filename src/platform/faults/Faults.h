#pragma once

#include <string>
#include <string_view>

#include "platform/Store.h"
#include "platform/faults/FaultPlan.h"

namespace VEY::Platform {

enum class FileFault {
    DiskFull,
    AccessDenied,
    InputOutput,
    Corrupt,  // one byte of what is read or written changes
};

enum class HttpFault {
    // The request does not reach the server.
    Unresolved,
    Refused,
    TimedOut,
    ServerError,  // status 500
    Maintenance,  // the text "Maintenance"
    NoAnswer,     // never finishes, and nobody waits for it
    // The server acts on the request, and then its reply comes to harm.
    ReplyLost,
    Corrupt,   // the first byte changes, which spoils a digest
    CutShort,  // half of the body arrives, as if it were all
    Garbage,
    Held,  // arrives unharmed, once LocalPlatform::ReleaseHeldReplies() is called
};

// Whether the operation leaves a trace outside the process: a write or a request. A power cut before each of
// them in turn leaves every state that the game could leave behind.
inline bool LeavesTrace(std::string_view operation) {
    return operation.starts_with("write") || operation.find("http") != std::string_view::npos;
}

// Everything that a test can make go wrong, with how each operation describes itself:
//     faults.data.Add({FileFault::DiskFull, "write 0/UserState.bin"});
//     faults.http.Add({.fault = HttpFault::Refused, .after = 2, .times = kForGood});
struct Faults {
    FaultPlan<FileFault> data;    // "exists", "read", "write", "append" or "remove", then the name
    FaultPlan<FileFault> assets;  // likewise
    FaultPlan<HttpFault> http;    // "GET" or "POST", then the address
    // The error text for "initialize", "login", "refresh", "profile", "picture <id>" or "link".
    FaultPlan<std::string> signIn;
    FaultPlan<InitializationFailureReason> storeStart;  // "initialize"
    FaultPlan<PurchaseFailureReason> purchase;          // the product's id
    FaultPlan<std::string> analytics;                   // the status's name for "check"
};

}  // namespace VEY::Platform
