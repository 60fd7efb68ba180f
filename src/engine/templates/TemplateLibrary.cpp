/*
 * Loads a template into a tree of elements and works out its inheritance, so that a build sees one
 * finished tree. Get has the file parsed, then Resolve lays the written element over a copy of the
 * template it is made from, which comes from Get as well. Merge and Resolve call each other down
 * the tree. Results stay in templates_, where an entry without a value betrays a template that
 * leads back to itself.
 */
#include "engine/templates/TemplateLibrary.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "engine/templates/Properties.h"

namespace VEY {
namespace {

class FileReader {
public:
    explicit FileReader(std::string_view name) : name_(name) {}

    Element Read() {
        try {
            text_ = World::Current().ReadResource(fmt::format("templates/{}.xml", name_));
        } catch (const std::runtime_error&) {
            throw TemplateError(fmt::format("there is no template \"{}\"", name_));
        }
        pugi::xml_document document;
        // Parses a copy, which leaves text_ whole for LineAt to count in.
        const pugi::xml_parse_result parsed = document.load_buffer(text_.data(), text_.size());
        if (!parsed) LineAt(parsed.offset).Fail(parsed.description());

        Element root = Convert(document.document_element());
        if (!root.IsObject() || root.Name().empty())
            root.source.Fail("a template is one <Object> with a name");
        return root;
    }

private:
    // Offsets come in rising order.
    SourceLine LineAt(std::size_t offset) {
        for (; offset_ < std::min(offset, text_.size()); ++offset_) line_ += text_[offset_] == '\n';
        return {name_, line_};
    }

    Element Convert(pugi::xml_node node) {
        Element element{.tag = node.name(), .source = LineAt(node.offset_debug())};
        // The parser drops comments and blank text by default, so indentation does not end up
        // here.
        if (node.type() != pugi::node_element) element.source.Fail("text belongs in an attribute");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            element.attributes.push_back({attribute.name(), attribute.value(), element.source});
        }
        for (const pugi::xml_node child : node.children()) element.children.push_back(Convert(child));
        return element;
    }

    std::string_view name_;
    std::string text_;
    std::size_t offset_ = 0;
    int line_ = 1;
};

void RemoveAttribute(Element& element, std::string_view name) {
    std::erase_if(element.attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

void MarkInherited(Element& element) {
    element.inherited = true;
    for (Element& child : element.children) MarkInherited(child);
}

Element* FindInheritedObject(Element& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Element& child : parent.children) {
        if (!child.inherited || !child.IsObject() || child.Name() != path.substr(0, slash)) continue;
        // The first child that fits decides: for "Panel/Title", a first "Panel" without a "Title"
        // ends the search, even if a second one has it.
        return slash == std::string_view::npos ? &child : FindInheritedObject(child, path.substr(slash + 1));
    }
    return nullptr;
}

/// The inherited child of `base` that `change` speaks of, if there is one.
Element* FindCounterpart(Element& base, const Element& change) {
    if (!base.IsObject()) return nullptr;
    if (change.IsObject()) return change.Name().empty() ? nullptr : FindInheritedObject(base, change.Name());
    const auto found = std::ranges::find_if(
        base.children, [&](const Element& child) { return child.inherited && child.tag == change.tag; });
    return found == base.children.end() ? nullptr : &*found;
}

}  // namespace

const Element& TemplateLibrary::Get(std::string_view name) {
    if (const auto known = templates_.find(name); known != templates_.end()) {
        if (!known->second) throw TemplateError(fmt::format("the template \"{}\" is made from itself", name));
        return *known->second;
    }
    const auto entry = templates_.try_emplace(std::string(name)).first;
    try {
        // The map's own key serves as the name, since LineAt puts that view into each SourceLine.
        // A map also keeps the entry valid while Resolve adds the templates that this one needs.
        return entry->second.emplace(Resolve(FileReader(entry->first).Read()));
    } catch (...) {
        // Left behind, the empty entry would make the next Get report a template made from itself.
        templates_.erase(entry);
        throw;
    }
}

Element TemplateLibrary::Resolve(Element written) {
    if (!written.IsObject()) return written;
    // A path can only mean an inherited child, and one that gets here has found none.
    if (written.Name().find('/') != std::string_view::npos) {
        written.source.Fail(fmt::format("there is no inherited child \"{}\"", written.Name()));
    }

    Element base{.tag = written.tag};
    if (const Attribute* from = written.Find("from")) {
        try {
            base = Get(from->value);
        } catch (const TemplateError& failure) {
            written.source.Fail(failure.what());
        }
        MarkInherited(base);
        // The root of the copy now stands for what this file wrote, so a later sibling of the same
        // name is a new object, not a change to it.
        base.inherited = false;
        // A build does not read this attribute and would refuse it.
        RemoveAttribute(written, "from");
    }
    Merge(base, std::move(written));
    return base;
}

void TemplateLibrary::Merge(Element& base, Element changes) {
    base.source = changes.source;
    for (Attribute& attribute : changes.attributes) {
        RemoveAttribute(base, attribute.name);
        base.attributes.push_back(std::move(attribute));
    }
    for (Element& change : changes.children) {
        if (Element* counterpart = FindCounterpart(base, change)) {
            // Here the name was an address; if kept, "Panel/Title" would become the child's new
            // name.
            if (change.IsObject()) RemoveAttribute(change, "name");
            Merge(*counterpart, std::move(change));
        } else {
            base.children.push_back(Resolve(std::move(change)));
        }
    }
}

}  // namespace VEY
