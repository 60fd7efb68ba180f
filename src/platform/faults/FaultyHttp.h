#pragma once

#include <vector>

#include "platform/Http.h"
#include "platform/faults/Faults.h"

namespace VEY::Platform {

// Passes everything on to another client, but for the requests that the plan spoils.
class FaultyHttp final : public Http {
public:
    FaultyHttp(Http& http, FaultPlan<HttpFault>& plan) : http_(http), plan_(plan) {}

    WebRequest Send(HttpRequest request) override;
    void Poll() override;
    bool WaitUntilIdle(std::chrono::milliseconds limit) override;

    void ReleaseHeldReplies();

private:
    struct Spoiled {
        HttpFault fault;
        WebRequest source;
        WebRequest result;
        bool held = false;
    };

    WebRequest Dispatch(HttpRequest request, HttpFault fault);
    void Deliver();

    Http& http_;
    FaultPlan<HttpFault>& plan_;
    std::vector<Spoiled> spoiled_;
};

}  // namespace VEY::Platform
