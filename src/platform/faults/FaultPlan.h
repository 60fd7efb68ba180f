#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VEY::Platform {

inline constexpr int kForGood = std::numeric_limits<int>::max();

// Which operations are to go wrong, and how. Operations describe themselves: "write 0/UserState.bin".
template <class Fault>
class FaultPlan {
public:
    struct Rule {
        Fault fault;
        std::string matching;  // a part of the description; empty matches all
        int after = 0;         // matching operations that pass first
        int times = 1;         // or kForGood
    };

    void Add(Rule rule) { rules_.push_back(std::move(rule)); }
    void Clear() { rules_.clear(); }
    // Is told every operation from now on, whether it fails or not.
    void Watch(std::function<void(std::string_view)> watcher) { watcher_ = std::move(watcher); }
    // How many operations have gone wrong. A test that fails the Nth for every N ends when this stays put.
    int Struck() const { return struck_; }

    // What becomes of the operation that is about to run.
    std::optional<Fault> Next(std::string_view operation) {
        if (watcher_) watcher_(operation);
        for (Rule& rule : rules_) {
            if (rule.times == 0 || operation.find(rule.matching) == std::string_view::npos) continue;
            if (rule.after > 0) {
                --rule.after;
                continue;
            }
            if (rule.times != kForGood) --rule.times;
            ++struck_;
            return rule.fault;
        }
        return std::nullopt;
    }

private:
    std::vector<Rule> rules_;
    std::function<void(std::string_view)> watcher_;
    int struck_ = 0;
};

}  // namespace VEY::Platform
