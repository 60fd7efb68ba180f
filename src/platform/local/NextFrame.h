#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace VEY::Platform {

// Work put off until the next poll. A real service never answers at once, so neither do the local ones.
class NextFrame {
public:
    void Do(std::function<void()> work) { waiting_.push_back(std::move(work)); }

    void Poll() {
        for (const auto& work : std::exchange(waiting_, {})) work();
    }

private:
    std::vector<std::function<void()>> waiting_;
};

}  // namespace VEY::Platform
