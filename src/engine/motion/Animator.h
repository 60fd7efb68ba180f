#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"

namespace VEY {

class ClipPlayer;

/// Plays the key-frame clips written in its template; see docs/templates.md. Clips run side by side, and of
/// two on one value the younger wins. While it is disabled, time stands still for all of them.
///
/// A name that no clip has is logged as an error.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Plays the clips with this trigger from their start.
    void SetTrigger(std::string_view trigger);
    void SetBool(std::string_view flag, bool value);
    /// A trigger reads as set while its clip is running.
    bool GetBool(std::string_view flag) const;
    /// Back to how it began: values at rest, flags off, nothing held, the default clips at their start.
    void Rebind();

    float speed = 1;

protected:
    void Configure(const Properties& properties) override;
    void CopyStateFrom(const Component& original) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Knows(std::string_view name) const;
    void Wake();
    Routine Play();

    std::unique_ptr<ClipPlayer> player_;
    RoutineHandle playing_;
};

}  // namespace VEY
