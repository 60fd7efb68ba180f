#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// Keeps its object's sprite behind the whole view. The sprite is painted large enough for the usual screens,
/// and is enlarged only for those that it would not cover.
class BackdropScript : public Component {
private:
    void Configure(const Properties&) override { picture_ = Self().Require<SpriteRenderer>(); }
    void OnLateUpdate() override;

    Ref<SpriteRenderer> picture_;
};

}  // namespace VEY::Brackwell
