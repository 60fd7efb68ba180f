#pragma once

#include <csignal>

namespace VEY::Brackwell {

/// While it lasts, TERM and INT end the program at once with `status`, and with it every process that the
/// program forks meanwhile, as SDL does for its message box. For a wait that no frame can break off: whatever
/// the player is to be told must have been written before. The handlers that were there before come back.
class EndOnSignal {
public:
    explicit EndOnSignal(int status);
    ~EndOnSignal();
    EndOnSignal(const EndOnSignal&) = delete;
    EndOnSignal& operator=(const EndOnSignal&) = delete;

private:
    struct sigaction term_ {};
    struct sigaction interrupt_ {};
};

}  // namespace VEY::Brackwell
