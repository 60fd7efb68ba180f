/*
 * Looks up an element's attributes and reports problems with the template and line they came from.
 */
#include "engine/templates/Element.h"

#include <fmt/core.h>

#include "engine/templates/Properties.h"

namespace VEY {

void SourceLine::Fail(std::string_view problem) const {
    throw TemplateError(fmt::format("templates/{}.xml:{}: {}", templateName, line, problem));
}

// Gives the first match, or null if there is none, and does not mark it as read.
const Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string_view Element::Name() const {
    const Attribute* name = Find("name");
    return name ? name->value : std::string_view();
}

}  // namespace VEY
