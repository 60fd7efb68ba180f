#pragma once

#include <vector>

#include "engine/Engine.h"

namespace VEY::Brackwell {

class WindowScript;

/// The "Windows" scene: shows every window of the scene side by side, with arrows to look from one to the
/// next.
class WindowsTester : public Component {
protected:
    void Configure(const Properties& properties) override;
    void OnStart() override;

private:
    void Show(WindowScript& window);
    void Browse(int step);

    std::vector<Ref<WindowScript>> windows_;
    Ref<Text> caption_;
    int current_ = 0;
};

}  // namespace VEY::Brackwell
