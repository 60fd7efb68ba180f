/*
 * Turns a tree of elements into live objects in two passes. The first creates the objects of the
 * branch and attaches their components, each with a pointer to its element; the second lets the
 * components read their attributes through Properties. Only then is the branch woken or, for a
 * check, destroyed. Reading leaves marks on the elements, which the library shares between builds,
 * and whatever is unmarked afterwards is refused as a mistake in the file.
 */
#include "engine/templates/Template.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/World.h"
#include "engine/graphics/Sprite.h"
#include "engine/templates/TemplateLibrary.h"

namespace VEY {
namespace {

// A static inside the function, since REGISTER_COMPONENT fills the map while the statics of other
// source files are set up, in no fixed order. The keys are views, so a name must outlive the map,
// as the macro's literals do.
std::map<std::string_view, ComponentFactory>& Factories() {
    static std::map<std::string_view, ComponentFactory> factories;
    return factories;
}

ComponentFactory FactoryFor(const Element& element) {
    const auto found = Factories().find(element.tag);
    if (found == Factories().end())
        element.source.Fail(fmt::format("there is no component <{}>", element.tag));
    return found->second;
}

void RefuseUnreadAttributes(const Element& element) {
    for (const Attribute& attribute : element.attributes) {
        if (attribute.wasRead) continue;
        attribute.source.Fail(fmt::format("<{}> has no attribute \"{}\"", element.tag, attribute.name));
    }
}

void RefuseAnythingUnread(const Element& element) {
    RefuseUnreadAttributes(element);
    for (const Element& child : element.children) {
        if (!child.wasRead) child.source.Fail(fmt::format("<{}> holds no <{}>", element.tag, child.tag));
        RefuseAnythingUnread(child);
    }
}

void ReadAnchors(const Properties& properties, Object& object) {
    // One point serves as both corners, and "stretch" then spreads only its own axis. Thus "0.5 1"
    // with "x" gives a minimum of (0, 1) and a maximum of (1, 1).
    if (properties.Read("anchor", object.anchorMin)) object.anchorMax = object.anchorMin;

    enum class Stretch { None, X, Y, Both } stretch = Stretch::None;
    properties.Read("stretch", stretch, {"none", "x", "y", "both"});
    if (stretch == Stretch::X || stretch == Stretch::Both) {
        object.anchorMin.x = 0;
        object.anchorMax.x = 1;
    }
    if (stretch == Stretch::Y || stretch == Stretch::Both) {
        object.anchorMin.y = 0;
        object.anchorMax.y = 1;
    }
}

void ReadObject(const Properties& properties, Object& object) {
    properties.Read("name", object.name);
    properties.Read("tag", object.tag);
    properties.Read("at", object.anchoredPosition);
    properties.Read("z", object.z);
    properties.Read("scale", object.scale);
    properties.Read("size", object.sizeDelta);
    properties.Read("pivot", object.pivot);
    ReadAnchors(properties, object);
    if (float degrees = 0; properties.Read("rotation", degrees)) object.SetLocalRotation(degrees);
    if (bool active = true; properties.Read("active", active)) object.SetActive(active);
}

bool IsInactive(const Element& element) {
    // The kind of element is checked too, so that an "active" on a component hides nothing.
    return element.IsObject() && std::ranges::any_of(element.attributes, [](const Attribute& attribute) {
               return attribute.name == "active" && attribute.value == "false";
           });
}

// Reads the attributes directly, so that the check for unread ones is left as it was.
void DecodePicturesOf(const Element& element) {
    if (IsInactive(element)) return;
    for (const Attribute& attribute : element.attributes) {
        if (attribute.name != "sprite") continue;
        if (const Sprite sprite = Sprite::Find(attribute.value)) sprite.Describe().texture.DecodeAhead();
    }
    for (const Element& child : element.children) DecodePicturesOf(child);
}

}  // namespace

Template Template::Named(std::string_view name) {
    Template found;
    found.root_ = &World::Use<TemplateLibrary>().Get(name);
    return found;
}

const std::string& Template::ObjectName() const {
    if (!root_) ThrowEmptyRef();
    // FileReader refuses a root without a name, and Merge carries the name over, so the attribute
    // is there.
    return root_->Find("name")->value;
}

Object& Template::Instantiate(Ref<Object> parent) const {
    Object& object = Build(parent);
    World::Current().Wake(object.BranchComponents());
    return object;
}

void Template::Check() const {
    Build({}).Destroy();
}

void Template::DecodePicturesAhead() const {
    if (root_) DecodePicturesOf(*root_);
}

Object& Template::Build(Ref<Object> parent) const {
    Object& object = Object::Create(ObjectName(), parent);
    try {
        Furnish(object, *root_);
        // Waits until the whole branch stands, as a component may refer by path to an object that
        // comes later in the file.
        for (const Ref<Component>& component : object.BranchComponents()) Configure(*component);
    } catch (...) {
        object.Destroy();
        throw;
    }
    return object;
}

void Template::Furnish(Object& object, const Element& element) {
    ReadObject(Properties(&element, object), object);
    // Children need no such check here: each becomes an object or a component, or FactoryFor
    // fails.
    RefuseUnreadAttributes(element);
    for (const Element& child : element.children) {
        if (child.IsObject()) {
            Furnish(Object::Create("", object), child);
        } else {
            object.Attach(FactoryFor(child)).element_ = &child;
        }
    }
}

void Template::Configure(Component& component) {
    const Element* element = component.element_;
    const Properties properties(element, component.Self());
    // Without an element there is no line to blame and nothing unread to look for.
    if (!element) return component.Configure(properties);

    try {
        properties.Read("enabled", component.enabled);
        component.Configure(properties);
    } catch (const TemplateError&) {
        // Its text already starts with the file and line. This handler must precede the broader
        // one, which would put a second place in front.
        throw;
    } catch (const std::exception& failure) {
        element->source.Fail(fmt::format("<{}>: {}", element->tag, failure.what()));
    }
    RefuseAnythingUnread(*element);
}

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    // A name already taken keeps its first factory, and the result is false.
    return Factories().emplace(name, factory).second;
}

}  // namespace VEY
