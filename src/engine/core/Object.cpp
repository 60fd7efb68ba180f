/*
 * Keeps the tree of objects: creating, copying, moving, finding and destroying them, and telling
 * components when their activity changes. Each object is owned by its parent's `children_`, with
 * the world's root holding those at the top. Destroying only marks an object and hands it to the
 * world, so walks here skip doomed children that are still held. Changes of switch, parent or doom
 * all end in `RefreshActivity`, which brings `activeInTree_` up to date for the branch before any
 * component is told.
 */
#include "engine/core/Object.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/templates/Template.h"

namespace VEY {

// Defined here, where `Component` is a complete type, as deleting the owned components requires.
Object::~Object() = default;

Object& Object::Create(std::string name, Ref<Object> parent) {
    Object& holder = parent ? *parent : World::Current().Root();
    Object& object = *holder.children_.emplace_back(std::unique_ptr<Object>(new Object));
    object.name = std::move(name);
    object.parent_ = &holder;
    object.activeInTree_ = holder.activeInTree_;
    return object;
}

Object& Object::Clone(Ref<Object> parent) const {
    // Listed before copying, so that the copy cannot appear among the originals. Both lists leave
    // out doomed children and run in the same order, so index i pairs each copy with its original.
    const std::vector<Ref<Component>> originals = BranchComponents();
    Object& copy = CopyBranchUnder(parent);
    const std::vector<Ref<Component>> copies = copy.BranchComponents();
    for (const Ref<Component>& component : copies) Template::Configure(*component);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        copies[i]->enabled = originals[i]->enabled;
        copies[i]->CopyStateFrom(*originals[i]);
    }
    World::Current().Wake(copies);
    return copy;
}

Object& Object::CopyBranchUnder(Ref<Object> parent) const {
    // Taken before `Create`, so that a copy placed under this very object is not among the
    // children to be copied.
    const std::vector<Ref<Object>> children = Children();
    Object& copy = Create(name, parent);
    copy.tag = tag;
    copy.anchoredPosition = anchoredPosition;
    copy.z = z;
    copy.scale = scale;
    copy.anchorMin = anchorMin;
    copy.anchorMax = anchorMax;
    copy.pivot = pivot;
    copy.sizeDelta = sizeDelta;
    copy.SetLocalRotation(degrees_);
    // Done while the copy has no components yet, so there is nobody to announce the change to.
    copy.SetActive(activeSelf_);
    for (const auto& component : components_) copy.Attach(component->factory_).element_ = component->element_;
    for (const Ref<Object>& child : children) child->CopyBranchUnder(copy);
    return copy;
}

void Object::Destroy() {
    if (doomed_) return;
    // Set before `RefreshActivity`, which works out activity from it. Descendants are not marked;
    // they turn inactive through their parent.
    doomed_ = true;
    World::Current().doomed_.emplace_back(this);
    RefreshActivity();
}

void Object::DestroyAfter(float seconds) {
    World::Current().dueForDestruction_.push_back({this, Time::Now() + seconds});
}

void Object::DestroyChildren() {
    for (const Ref<Object>& child : Children()) child->Destroy();
}

void Object::MakePersistent() {
    if (Parent()) SetParent({}, true);
    // Must follow `SetParent`, which clears the flag.
    persistent_ = true;
}

Ref<Object> Object::Parent() const {
    // The root stays hidden: an object directly beneath it reports no parent, and neither does the
    // root itself.
    const bool atTop = !parent_ || !parent_->parent_;
    return atTop ? nullptr : parent_;
}

void Object::SetParent(Ref<Object> parent, bool keepWorldPlace) {
    Object& holder = parent ? *parent : World::Current().Root();
    // Starts at the new holder itself, so an object can go neither under itself nor under a
    // descendant. It throws before anything has changed.
    for (const Object* ancestor = &holder; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this) throw std::logic_error(fmt::format("\"{}\" cannot hold itself", Path()));
    }

    // All four depend on the present parent, so they are read before the move.
    const Affine world = ToWorld();
    const float rotation = Rotation();
    const float depth = Depth();
    const Vec2 local = LocalPosition();

    std::unique_ptr<Object> self = Detach();
    holder.children_.push_back(std::move(self));
    parent_ = &holder;
    persistent_ = false;

    // Worked out again from the new parent's rectangle, since the anchor point may lie elsewhere
    // there.
    SetLocalPosition(local);
    if (keepWorldPlace) {
        SetPosition(world.origin);
        SetRotation(rotation);
        SetDepth(depth);
        // Measured after the rotation is restored, to compare axis lengths. An object of scale 1
        // moved from an unscaled parent to one of scale 2 has axes of length 1 before and 2 now,
        // so its scale becomes 0.5. A zero determinant is left alone, as a length could then be
        // zero.
        const Affine now = ToWorld();
        if (now.Determinant() != 0) {
            scale = scale * Vec2{world.xAxis.Length() / now.xAxis.Length(),
                                 world.yAxis.Length() / now.yAxis.Length()};
        }
    }
    RefreshActivity();
}

void Object::MoveToFront() {
    std::unique_ptr<Object> self = Detach();
    parent_->children_.push_back(std::move(self));
}

// Hands over ownership and closes the gap among the siblings. `parent_` still names the old
// holder, and the caller must store the result, or the object is deleted.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) {
        if (!child->doomed_) children.emplace_back(*child);
    }
    return children;
}

// Lists the object itself first, doomed or not, then its children depth first, so parents precede
// their descendants.
std::vector<Ref<Object>> Object::Branch() const {
    std::vector<Ref<Object>> branch;
    const auto collect = [&branch](const auto& self, Object& object) -> void {
        branch.emplace_back(object);
        for (const auto& child : object.children_) {
            if (!child->doomed_) self(self, *child);
        }
    };
    collect(collect, const_cast<Object&>(*this));
    return branch;
}

std::vector<Ref<Component>> Object::BranchComponents() const {
    std::vector<Ref<Component>> components;
    for (const Ref<Object>& object : Branch()) {
        for (const auto& component : object->components_) components.emplace_back(*component);
    }
    return components;
}

Ref<Object> Object::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Object*>(this);

    // Takes one name off the path and leaves the rest to the object found: "a/b" looks for "b" in
    // the first child called "a", and later siblings of that name are not tried.
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (first == "..") return parent_ ? parent_->Find(rest) : nullptr;
    for (const auto& child : children_) {
        if (child->name == first && !child->doomed_) return child->Find(rest);
    }
    return {};
}

Object& Object::Child(std::string_view path) const {
    if (const Ref<Object> found = Find(path)) return *found;
    throw std::runtime_error(fmt::format("\"{}\" has no child \"{}\"", Path(), path));
}

std::string Object::Path() const {
    return Parent() ? parent_->Path() + '/' + name : name;
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // The whole branch changes before any component hears of it, since a listener may change the tree.
    std::vector<Ref<Component>> changed;
    World& world = World::Current();
    const auto refresh = [&changed, &world](const auto& self, Object& object) -> void {
        const bool active = object.activeSelf_ && !object.doomed_ && object.parent_->activeInTree_;
        // Activity below depends on this object's, so if it has not changed, the branch beneath
        // needs no visit. Parents are updated before their children, which read `activeInTree_`
        // from them.
        if (active == object.activeInTree_) return;
        object.activeInTree_ = active;
        for (const auto& component : object.components_) {
            if (active) {
                world.Rouse(*component);
            } else {
                component->StopAllRoutines();
            }
            changed.emplace_back(*component);
        }
        for (const auto& child : object.children_) self(self, *child);
    };
    refresh(refresh, *this);
    for (const Ref<Component>& component : changed) world.Announce(*component);
}

// Only builds and links the component; the caller must still have it configured and woken.
// `object_` is set after the factory returns, so constructors cannot use it.
Component& Object::Attach(Factory factory) {
    Component& component = *components_.emplace_back(factory());
    component.object_ = this;
    component.factory_ = factory;
    roles_ |= RoleBit(component.Role());
    return component;
}

Component& Object::AddNew(Factory factory) {
    Component& component = Attach(factory);
    Template::Configure(component);
    World::Current().Wake({component});
    return component;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

}  // namespace VEY
