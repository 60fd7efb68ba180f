#include "launch/EndOnSignal.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

namespace VEY::Brackwell {
namespace {

volatile std::sig_atomic_t endStatus = 0;
/// The program, while a scope lasts; no process otherwise.
std::atomic<pid_t> followed = 0;

void EndNow(int /*signal*/) {
    _exit(endStatus);
}

/// Runs in each child as it is forked. One forked while a scope lasts ends with the program, rather than
/// showing its box to nobody.
void FollowTheProgram() {
    const pid_t program = followed.load();
    if (program == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The program may have ended before the line above.
    if (getppid() != program) _exit(endStatus);
}

}  // namespace

EndOnSignal::EndOnSignal(int status) {
    static std::once_flag watchingForks;
    std::call_once(watchingForks, [] { pthread_atfork(nullptr, nullptr, FollowTheProgram); });
    endStatus = status;
    followed = getpid();

    struct sigaction action {};
    action.sa_handler = EndNow;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &term_);
    sigaction(SIGINT, &action, &interrupt_);
}

EndOnSignal::~EndOnSignal() {
    sigaction(SIGTERM, &term_, nullptr);
    sigaction(SIGINT, &interrupt_, nullptr);
    followed = 0;
}

}  // namespace VEY::Brackwell
