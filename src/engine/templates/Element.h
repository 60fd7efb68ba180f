#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VEY {

struct SourceLine {
    std::string_view templateName;
    int line = 0;

    /// Throws a `TemplateError` that starts with this place.
    [[noreturn]] void Fail(std::string_view problem) const;
};

struct Attribute {
    std::string name;
    std::string value;
    SourceLine source;
    mutable bool wasRead = false;
};

/// One element of a template, with everything that it inherits already merged in.
struct Element {
    bool IsObject() const { return tag == "Object"; }
    const Attribute* Find(std::string_view name) const;
    std::string_view Name() const;

    std::string tag;
    SourceLine source;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    bool inherited = false;
    mutable bool wasRead = false;
};

}  // namespace VEY
