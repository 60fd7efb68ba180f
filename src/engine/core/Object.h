#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace VEY {

class Component;

/// The kinds of component that drawing looks for on every object in every frame, told apart without asking
/// each one's type.
enum class DrawingRole : std::uint8_t { None, Graphic, Modifier, Effect };

/// A named place in the scene's tree. It owns its children and its components.
///
/// Every object is also a rectangle, of no size unless it is given one, and is placed relative to an anchor
/// in its parent's rectangle. All lengths are world units and all angles counter-clockwise degrees.
class Object : public Tracked {
public:
    ~Object();

    /// A new empty object. Without a parent it stands at the top of the tree and ends with the scene.
    static Object& Create(std::string name, Ref<Object> parent = {});

    /// A copy of the whole branch under `parent`, at the same local place. Components are set up afresh from
    /// their template and then take over what their `CopyStateFrom` copies.
    Object& Clone(Ref<Object> parent = {}) const;

    /// Deactivates the branch now and deletes it at the end of the frame; until then references still work.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// Whether it or an ancestor has been destroyed and awaits deletion.
    bool IsDoomed() const { return !activeInTree_ && (doomed_ || (parent_ && parent_->IsDoomed())); }

    /// Moves the object to the top of the tree, where it outlives scene changes.
    void MakePersistent();

    // `name` and `tag` are declared last.

    // The tree

    Ref<Object> Parent() const;
    /// Becomes the last child of `parent`, or a top object; keeps its local place, unless `keepWorldPlace`.
    void SetParent(Ref<Object> parent, bool keepWorldPlace = false);
    /// Later siblings are drawn over earlier ones of the same order.
    void MoveToFront();
    /// A snapshot without the doomed, so it is safe to change the tree while walking it.
    std::vector<Ref<Object>> Children() const;
    /// The children as they are held, for walks that change nothing.
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children_; }
    /// Follows names parted by "/", active or not. ".." is the parent and "" the object itself.
    Ref<Object> Find(std::string_view path) const;
    /// As `Find`, but throws when there is none.
    Object& Child(std::string_view path) const;
    template <class T>
    T& Child(std::string_view path) const {
        return Child(path).Require<T>();
    }
    std::string Path() const;

    /// An inactive branch is not drawn, hit or updated, and its routines end. Its tweens go on.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// Whether it and all its ancestors are active.
    bool IsActive() const { return activeInTree_; }

    // Components

    template <class T>
    T& Add() {
        return static_cast<T&>(AddNew([]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }));
    }
    /// The first component that is a `T`, or none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    template <class T>
    T& Require() const {
        if (const Ref<T> found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    /// One `T` from each object of the branch that has one, active or not, in tree order.
    template <class T>
    std::vector<Ref<T>> GetInBranch() const {
        std::vector<Ref<T>> found;
        for (const Ref<Object>& object : Branch()) {
            if (const Ref<T> component = object->Get<T>()) found.push_back(component);
        }
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Whether any of its components plays that part in drawing.
    bool Carries(DrawingRole role) const { return (roles_ & RoleBit(role)) != 0; }

    // Place

    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 world);
    void SetX(float x) { SetPosition({x, Position().y}); }
    void SetY(float y) { SetPosition({Position().x, y}); }

    /// Measured from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 local) { anchoredPosition = local - AnchorPoint(); }

    float Rotation() const;
    void SetRotation(float degrees);
    float LocalRotation() const { return degrees_; }
    void SetLocalRotation(float degrees);

    /// The sum of `z` up the tree. Smaller is nearer.
    float Depth() const;
    void SetDepth(float depth) { z += depth - Depth(); }

    Vec2 Size() const;
    void SetSize(Vec2 size) { sizeDelta += size - Size(); }
    /// The rectangle in the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// The smallest upright box around `local`, a rectangle of the object's own space, in the world.
    Rect WorldBounds(Rect local) const;

    Affine ToParent() const;
    Affine ToWorld() const;

    /// Where the pivot is, measured from the anchor.
    Vec2 anchoredPosition;
    float z = 0;
    Vec2 scale{1, 1};
    /// Fractions of the parent's rectangle. Where the two differ, the object stretches with its parent.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The fraction of its own rectangle about which it is placed, turned and scaled.
    Vec2 pivot{0.5f, 0.5f};
    /// The size, less what stretching gives.
    Vec2 sizeDelta;

private:
    friend class World;
    friend class Template;
    using Factory = std::unique_ptr<Component> (*)();

    Object() = default;

    Component& Attach(Factory factory);
    Component& AddNew(Factory factory);
    Object& CopyBranchUnder(Ref<Object> parent) const;
    std::unique_ptr<Object> Detach();
    std::vector<Ref<Object>> Branch() const;
    std::vector<Ref<Component>> BranchComponents() const;
    void RefreshActivity();
    Vec2 AnchorPoint() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    static std::uint8_t RoleBit(DrawingRole role) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(role));
    }

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    float degrees_ = 0;
    Vec2 heading_{1, 0};
    /// A bit for each drawing role among its components, which are never taken away.
    std::uint8_t roles_ = 0;
    bool activeSelf_ = true;
    bool activeInTree_ = true;
    bool persistent_ = false;
    bool doomed_ = false;

public:
    // Last, since drawing and updating read none of it: what they do read then shares fewer cache lines.
    std::string name;
    std::string tag;
};

}  // namespace VEY
