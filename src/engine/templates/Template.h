#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/templates/Properties.h"

namespace VEY {

/// A branch of objects as data: the file "resources/templates/<name>.xml". See docs/templates.md.
/// It is a small handle, good for as long as the world lasts.
class Template {
public:
    Template() = default;
    /// Throws a `TemplateError` when the file is missing or malformed.
    static Template Named(std::string_view name);

    explicit operator bool() const { return root_ != nullptr; }
    /// The name that its root object gets.
    const std::string& ObjectName() const;

    /// Builds the branch under `parent`, or at the top of the tree, and wakes it.
    Object& Instantiate(Ref<Object> parent = {}) const;
    template <class T>
    T& Instantiate(Ref<Object> parent = {}) const {
        return Instantiate(parent).Require<T>();
    }

    /// Builds the branch without waking it and throws it away, to find the faults that `Instantiate` would.
    void Check() const;
    /// Begins decoding the pictures that its active objects show, so that they are ready when it is built.
    void DecodePicturesAhead() const;

    friend bool operator==(Template, Template) = default;

private:
    friend class Object;

    Object& Build(Ref<Object> parent) const;
    static void Furnish(Object& object, const Element& element);
    static void Configure(Component& component);

    const Element* root_ = nullptr;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, ComponentFactory factory);

}  // namespace VEY

/// Lets templates name the component `Type`. Write it once, in the class's source file and namespace.
#define REGISTER_COMPONENT(Type)                                                    \
    [[maybe_unused]] static const bool registered##Type = ::VEY::RegisterComponent( \
        #Type, []() -> std::unique_ptr<::VEY::Component> { return std::make_unique<Type>(); })
