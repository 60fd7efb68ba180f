#pragma once

#include <memory>
#include <string>
#include <utility>

namespace VEY::Platform {

// An answer that arrives in a later frame. A routine keeps it and waits until IsDone(); dropping it is safe.
// Copies share one answer.
template <class T>
class Pending {
public:
    bool IsDone() const { return state_->done; }
    // Empty unless the request has failed.
    const std::string& Error() const { return state_->error; }
    const T& Value() const { return state_->value; }

    // For whoever gives the answer.
    void Finish(T value, std::string error = {}) const {
        *state_ = {true, std::move(error), std::move(value)};
    }
    void Fail(std::string error) const { Finish(T{}, std::move(error)); }

private:
    struct State {
        bool done = false;
        std::string error;
        T value{};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace VEY::Platform
