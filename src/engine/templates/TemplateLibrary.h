#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/templates/Element.h"

namespace VEY {

/// Reads each template file once, on first use, and resolves what it inherits.
class TemplateLibrary : public Service {
public:
    const Element& Get(std::string_view name);

private:
    Element Resolve(Element written);
    void Merge(Element& base, Element changes);

    /// An entry without a value is still being read.
    std::map<std::string, std::optional<Element>, std::less<>> templates_;
};

}  // namespace VEY
