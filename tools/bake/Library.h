// Every picture source, sound source and table of an assets folder, parsed once and then only read.
#pragma once

#include "bake/Job.h"
#include "bake/Tables.h"

#include <pugixml.hpp>

namespace bake {

struct Source {
    std::string name; ///< Its path within the assets folder.
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node, std::less<>> ids;
};

/// An element and the file it stands in.
struct Element {
    const Source* source;
    pugi::xml_node node;

    Element at(pugi::xml_node other) const { return {source, other}; }
    Element root() const { return at(source->document.document_element()); }
    std::string label() const { return source->name + '#' + node.attribute("id").value(); }
};

class Library {
public:
    explicit Library(const Path& assets);

    const std::map<std::string, Source>& sources() const { return sources_; }
    const Tables& tables() const { return tables_; }
    /// The values that hold everywhere: the kit's colours.
    const Scope& globals() const { return globals_; }

    /// What a link such as "#id" or "kit.svg#id" leads to.
    Element follow(std::string_view link, const Source& from) const;
    /// Visits the element once for each of its rows that passes its condition, with its values set.
    /// Values that `given` owns overrule the element's.
    void instances(Element element, const Scope& outer, const Scope* given, const Tables::Visit& visit) const;

private:
    void load(const Path& file, const std::string& name);
    void index(Source& source, pugi::xml_node node);

    std::map<std::string, Source> sources_;
    Tables tables_;
    Scope globals_;
};

/// Sets the node's data-NAME values in `scope`, except those that `given` owns.
void setValues(pugi::xml_node node, Scope& scope, const Scope* given = nullptr);

} // namespace bake
