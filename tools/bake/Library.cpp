/*
 * Parses an assets folder in the constructor, then resolves links and repeats elements by their
 * rows. While loading, index() files each id for follow() and hands embedded tables to tables_.
 * The shared values come last, since they are read from the parsed kit. Elements point into
 * sources_, so they are valid only while the Library lives.
 */
#include "bake/Library.h"

#include "bake/Files.h"

#include <algorithm>
#include <fmt/core.h>

namespace bake {
namespace {

/// The data- attributes that speak to the baker and set no value.
constexpr std::string_view kDirections[] = {"each", "if", "file", "sheet", "blank"};

} // namespace

Library::Library(const Path& assets) {
    const auto nameOf = [&](const Path& file) { return file.lexically_relative(assets).string(); };
    for (const Path& file : filesUnder(assets / "tables", ".tsv"))
        tables_.add(file.stem(), nameOf(file), readFile(file));
    for (const Path& file : filesUnder(assets / "pictures", ".svg"))
        load(file, nameOf(file));
    for (const Path& file : filesUnder(assets / "sounds", ".xml"))
        load(file, nameOf(file));

    // A default that the kit cannot change, because setValues() skips data-pressed on an <svg>.
    globals_.set("pressed", "0");
    if (const auto kit = sources_.find("pictures/kit.svg"); kit != sources_.end())
        setValues(kit->second.document.document_element(), globals_);
}

void Library::load(const Path& file, const std::string& name) {
    // A std::map does not move its entries as it grows, so pointers to a Source stay valid while
    // further files load.
    Source& source = sources_[name];
    source.name = name;
    const std::string text = readFile(file);
    if (const auto parsed = source.document.load_buffer(text.data(), text.size()); !parsed) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, parsed.offset), '\n');
        throw Error(fmt::format("{}:{}: {}", name, line, parsed.description()));
    }
    index(source, source.document.document_element());
}

void Library::index(Source& source, pugi::xml_node node) {
    const std::string id = node.attribute("id").value();
    // A table's id goes to tables_ and not to ids, so follow() does not find it.
    if (node.name() == std::string_view("table"))
        tables_.add(id, source.name, node.child_value());
    else if (!id.empty() && !source.ids.emplace(id, node).second)
        throw Error(fmt::format("{}#{}: the id is used twice", source.name, id));
    for (const pugi::xml_node child : node.children())
        index(source, child);
}

Element Library::follow(std::string_view link, const Source& from) const {
    const size_t hash = link.find('#');
    const Source* source = &from;
    if (const std::string_view file = link.substr(0, hash); !file.empty()) {
        // From pictures/toys/a.svg, "kit.svg#id" is tried as pictures/toys/kit.svg and then as
        // pictures/kit.svg. A bare "#id" stays in the file it came from.
        auto found = sources_.find((Path(from.name).parent_path() / file).lexically_normal());
        if (found == sources_.end())
            found = sources_.find(Path("pictures") / file);
        if (found == sources_.end())
            throw Error(fmt::format("no file for \"{}\"", link));
        source = &found->second;
    }
    const auto target = source->ids.find(link.substr(hash + 1));
    if (target == source->ids.end())
        throw Error(fmt::format("no id for \"{}\"", link));
    return {source, target->second};
}

void Library::instances(Element element, const Scope& outer, const Scope* given,
                        const Tables::Visit& visit) const {
    const auto instance = [&](Scope& scope) {
        // The condition is tested before the element's own values are set, so it sees the row and
        // the outer scope but not the data- values beside it.
        if (!holds(element.node.attribute("data-if").value(), scope))
            return;
        setValues(element.node, scope, given);
        visit(scope);
    };
    if (const auto each = element.node.attribute("data-each"))
        return tables_.forEach(each.value(), element.source->name, outer, instance);
    // Without data-each there is one instance. It still gets its own scope, so its values do not
    // leak to its siblings.
    Scope scope(&outer);
    instance(scope);
}

void setValues(pugi::xml_node node, Scope& scope, const Scope* given) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        std::string_view name = attribute.name();
        if (!name.starts_with("data-"))
            continue;
        name.remove_prefix(5);
        const bool direction = std::ranges::count(kDirections, name) ||
                               (name == "pressed" && node.name() == std::string_view("svg"));
        // Values are filled in attribute order, so a later one can use an earlier one: after
        // data-a="2", data-b="{a*3}" is 6.
        if (!direction && !(given && given->owns(name)))
            scope.set(name, scope.fill(attribute.value()));
    }
}

} // namespace bake
