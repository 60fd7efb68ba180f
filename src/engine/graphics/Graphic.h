#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/graphics/Sorting.h"

namespace VEY {

class Mesh;
class SpriteMask;
struct DrawContext;

/// To blend between grey and colour, fade one graphic over another.
enum class Material { Normal, Greyed, Additive };

/// The base of all that is drawn.
class Graphic : public Component {
public:
    static constexpr DrawingRole kRole = DrawingRole::Graphic;

    /// Until it is given a layer and an order of its own, it has those of the nearest canvas above it.
    void SetSorting(SortingLayer layer, int order);
    void SetLayer(SortingLayer layer) { layer_ = layer; }
    void SetOrder(int order) { order_ = order; }
    SortingLayer Layer() const { return Sorting().layer; }
    int Order() const { return Sorting().order; }
    DrawOrder Sorting() const;
    DrawOrder SortingIn(const DrawContext& context) const;

    /// What it covers, in its object's space.
    virtual Rect LocalBounds() const { return Self().LocalRect(); }
    Rect WorldBounds() const { return Self().WorldBounds(LocalBounds()); }
    /// Its alpha under all canvas groups; 0 when it is disabled or inactive.
    float Opacity() const;

    /// Adds its quads, in its object's space and leaving out the alpha of `color`.
    virtual void BuildMesh(Mesh& mesh) const = 0;

    Color color;
    Material material = Material::Normal;
    /// A mask that clips it besides those above it in the tree.
    Ref<SpriteMask> mask;

protected:
    Graphic() : Component(kRole) {}
    void Configure(const Properties& properties) override;
    void CopyStateFrom(const Component& original) override;

private:
    std::optional<SortingLayer> layer_;
    std::optional<int> order_;
};

}  // namespace VEY
