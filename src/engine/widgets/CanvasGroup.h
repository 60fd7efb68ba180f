#pragma once

#include "engine/graphics/DrawModifier.h"

namespace VEY {

/// Fades every graphic of its branch.
class CanvasGroup : public DrawModifier {
public:
    void Modify(DrawContext& context) const override { context.alpha *= alpha; }

    float alpha = 1;

protected:
    void Configure(const Properties& properties) override;
    void CopyStateFrom(const Component& original) override;
};

}  // namespace VEY
