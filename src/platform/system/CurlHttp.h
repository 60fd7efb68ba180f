/*
 * Declares the Http that runs on libcurl, and leaves Session and Transfer incomplete so that users
 * need no curl headers.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/Http.h"

namespace VEY::Platform {

class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    WebRequest Send(HttpRequest request) override;
    void Poll() override;
    bool WaitUntilIdle(std::chrono::milliseconds limit) override;

private:
    struct Session;
    class Transfer;

    // Declared before transfers_ so that it is destroyed after them; their destructors still use
    // it.
    std::unique_ptr<Session> session_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace VEY::Platform
