#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/motion/Tweener.h"

namespace VEY {

class Properties;
struct Element;

/// A piece of behaviour or appearance on an object. An exception from any of its calls is logged as an
/// error, and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component() = default;

    /// The object that carries this component. Not known yet in the constructor.
    Object& Self() const { return *object_; }
    Object& Child(std::string_view path) const { return object_->Child(path); }
    template <class T>
    T& Child(std::string_view path) const {
        return object_->Child<T>(path);
    }

    /// Runs `routine` at once up to its first wait. It ends when this component's object is deactivated or
    /// destroyed, and does not start on an inactive one.
    RoutineHandle Run(Routine routine);
    /// Calls `action` after a wait, as a routine would.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines() { ++routineEra_; }

    /// Starts tweens on `target`. They end with the target or with this component, whichever goes first, so
    /// their callbacks may capture `this`.
    Tweener Animate(Object& target) { return {*this, target}; }
    Tweener Animate(Component& target) { return {*this, target}; }
    template <class T>
    Tweener Animate(const Ref<T>& target) {
        return Animate(*target);
    }
    Tweener Animate() { return Animate(*object_); }

    DrawingRole Role() const { return role_; }

    /// A disabled component gets no start and no updates; a disabled graphic or hit box is not there.
    bool enabled = true;

protected:
    explicit Component(DrawingRole role) : role_(role) {}

    /// Reads the template's attributes and finds children. The whole branch exists by now, but none of it is
    /// awake. The content build calls this to check templates, so it must touch nothing outside the branch.
    virtual void Configure(const Properties&) {}
    /// For a clone, after `Configure`: takes over what has changed in `original`, which is of the same class.
    virtual void CopyStateFrom(const Component& /*original*/) {}
    /// Once, as soon as the branch is built, active or not; parents come before their children.
    virtual void OnCreate() {}
    /// After `OnCreate` if the object is active, and whenever it becomes so.
    virtual void OnEnable() {}
    /// Once, before the first update; never in the call that created the object.
    virtual void OnStart() {}
    /// Whenever the object stops being active, which includes being destroyed.
    virtual void OnDisable() {}
    /// Just before the object is deleted. Also runs when the world ends, when other objects may be gone.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;
    friend class Template;
    friend class RoutineRunner;

    // These two are private because their defaults take the component off the per-frame lists.
    virtual void OnUpdate() { updates_ = false; }
    /// After all updates, routines and tweens of the frame.
    virtual void OnLateUpdate() { lateUpdates_ = false; }

    Object* object_ = nullptr;
    std::unique_ptr<Component> (*factory_)() = nullptr;
    const Element* element_ = nullptr;
    std::uint32_t routineEra_ = 0;
    DrawingRole role_ = DrawingRole::None;
    bool created_ = false;
    bool announcedActive_ = false;
    /// Not started, since its object was inactive: started once the object becomes active.
    bool asleep_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
};

/// `component` as the kind of drawing part that `Part` is (its `kRole`), or null; cheaper than asking its
/// type.
template <class Part>
Part* InRole(Component& component) {
    return component.Role() == Part::kRole ? static_cast<Part*>(&component) : nullptr;
}
template <class Part>
const Part* InRole(const Component& component) {
    return component.Role() == Part::kRole ? static_cast<const Part*>(&component) : nullptr;
}

}  // namespace VEY
