/*
 * Walks a picture's elements recursively and appends SVG text to one string, out_. Clips,
 * gradients and other referenced elements are instead collected in definitions_, keyed by a digest
 * of their text, and written in a closing <defs>. Links are followed in enter(), which gives the
 * target a scope of its own and limits the depth. Because both stores only grow, an Expander
 * serves a single picture.
 */
#include "bake/Expander.h"

#include "bake/Borrowed.h"
#include "bake/Files.h"
#include "bake/Text.h"

#include <algorithm>
#include <fmt/core.h>
#include <span>
#include <utility>

namespace bake {
namespace {

using Names = std::span<const std::string_view>;

/// Drawn only where something refers to them.
constexpr std::string_view kDefinitions[] = {"defs",           "symbol",        "table",   "clipPath",
                                             "mask",           "filter",        "pattern", "marker",
                                             "linearGradient", "radialGradient"};
/// The attributes of a <use> or a viewport that place it and do not style it.
constexpr std::string_view kPlacing[] = {"x",    "y",          "width",   "height",
                                         "href", "xlink:href", "viewBox", "preserveAspectRatio"};
// How many links may be followed inside one another before it counts as a cycle. Without a limit,
// an element that uses itself would recurse until the stack ran out.
constexpr int kDeepestUse = 40;

bool among(Names names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// The fallback serves only a missing attribute; one that is present goes through the scope even if
// its text is empty.
std::string attribute(Element element, const char* name, const Scope& scope,
                      std::string_view otherwise = "") {
    const auto found = element.node.attribute(name);
    return found ? scope.fill(found.value()) : std::string(otherwise);
}

/// The size asked of a viewport. A side left empty follows from the other, or from the drawing.
struct Size {
    std::string width, height;

    // For a drawing of 100 by 40, an asked width of 50 gives scale 0.5 and so height 20. When both
    // sides are given they are kept, whatever the proportions.
    Size completed(double naturalWidth, double naturalHeight) const {
        const double scale = !width.empty()    ? toNumber(width) / naturalWidth
                             : !height.empty() ? toNumber(height) / naturalHeight
                                               : 1;
        return {width.empty() ? fmt::format("{}", naturalWidth * scale) : width,
                height.empty() ? fmt::format("{}", naturalHeight * scale) : height};
    }
};

Size sizeOf(Element element, const Scope& scope) {
    return {attribute(element, "width", scope), attribute(element, "height", scope)};
}

class Expander {
public:
    explicit Expander(const Library& library) : library_(library) {}

    // The body must be drawn before <defs> is written, since drawing is what fills definitions_.
    // The map is ordered by id, so the same content gives the same document.
    Drawing picture(Element element, const Scope& scope) {
        const Size size = sizeOf(element, scope);
        // Stricter than for a nested viewport, which may take its size from its viewBox: here both
        // sides also become the outer viewBox and the Drawing's measures.
        if (size.width.empty() || size.height.empty())
            throw Error("a picture needs a width and a height");
        viewport(element, scope, size);
        std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" font-family="Fredoka">{}<defs>)",
            size.width, size.height, out_);
        for (const auto& [id, definition] : definitions_)
            svg += definition;
        return {svg + "</defs></svg>", toNumber(size.width), toNumber(size.height)};
    }

private:
    void children(Element parent, const Scope& scope) {
        for (const pugi::xml_node child : parent.node.children()) {
            // The parser has already decoded entities, so text is escaped again, and only after
            // filling, so that an & or < from a value is escaped too.
            if (child.type() != pugi::node_element)
                out_ += escapeXml(scope.fill(child.value()));
            else if (!among(kDefinitions, child.name()))
                library_.instances(parent.at(child), scope, nullptr,
                                   [&](Scope& row) { draw(parent.at(child), row); });
        }
    }

    void draw(Element element, Scope& scope) {
        const std::string_view tag = element.node.name();
        if (tag == "use")
            return use(element, scope);
        // A symbol without a viewBox arrives here from enter(). SVG does not render a <symbol> in
        // place, so it becomes a plain group.
        open(tag == "symbol" ? "g" : tag, element, scope);
        children(element, scope);
        out_ += fmt::format("</{}>", tag == "symbol" ? "g" : tag);
    }

    void open(std::string_view tag, Element element, const Scope& scope, Names without = {}) {
        std::string text = fmt::format("<{}", tag);
        for (const pugi::xml_attribute one : element.node.attributes()) {
            const std::string_view name = one.name();
            // An element may be drawn many times, so a copied id would occur more than once.
            // define() adds the ids that are needed.
            if (name == "id" || name.starts_with("data-") || among(without, name))
                continue;
            std::string value = scope.fill(one.value());
            // A link left here, such as a gradient that builds on another, must lead to a copy
            // inside this document. For <use> and viewports, href is among the names left out.
            if (name == "href")
                value = '#' + define(value, element, scope);
            text +=
                fmt::format(" {}=\"{}\"", name, escapeXml(withDefinitions(std::move(value), element, scope)));
        }
        // SVG normally paints the stroke over the fill. This puts it beneath, so an outline does
        // not eat into the letters, unless the source sets its own order.
        if (tag == "text" && !element.node.attribute("paint-order"))
            text += R"( paint-order="stroke")";
        if (tag == "text" && !element.node.attribute("stroke-linejoin"))
            text += R"( stroke-linejoin="round")";
        out_ += text + '>';
    }

    /// Points each url(...) in an attribute's value at a copy of its target.
    std::string withDefinitions(std::string value, Element element, const Scope& scope) {
        // In "url(#a)" the position moves to 4 and the length is 2, so just "#a" is replaced. The
        // search resumes at the new target, so several urls in one value are handled.
        for (size_t at = 0; (at = value.find("url(", at)) != value.npos;) {
            at += 4;
            const size_t length = value.find(')', at) - at;
            value.replace(at, length, '#' + define(value.substr(at, length), element, scope));
        }
        return value;
    }

    /// Copies a clip, gradient or the like, as it is in this scope, and gives the copy's id.
    std::string define(const std::string& link, Element from, const Scope& scope) {
        // Sets the picture's text aside so that enter() writes the target into an empty out_, then
        // puts it back. A target that refers to further definitions nests this same exchange, and
        // each lands in definitions_ by itself.
        std::string around = std::exchange(out_, {});
        enter(library_.follow(link, *from.source), from, scope, {});
        std::string definition = std::exchange(out_, std::move(around));
        // Digested before the id goes in, since the id comes from the digest. Equal copies
        // therefore share one entry, while the same gradient with another colour gets its own. The
        // letter is there because an XML id may not start with a digit.
        const std::string id = 'd' + digest(definition);
        if (!definition.empty())
            definitions_[id] = definition.insert(definition.find_first_of(" >"), " id=\"" + id + '"');
        return id;
    }

    void use(Element element, const Scope& scope) {
        const std::string link = attribute(element, "href", scope, attribute(element, "xlink:href", scope));
        const Size size = sizeOf(element, scope);
        // Two groups keep the order SVG prescribes: the outer one has the element's own transform
        // and style, and the inner one shifts by x and y within it.
        open("g", element, scope, kPlacing);
        out_ +=
            fmt::format("<g transform=\"translate({} {})\">", toNumber(attribute(element, "x", scope, "0")),
                        toNumber(attribute(element, "y", scope, "0")));
        if (link.starts_with("icon:"))
            icon(link.substr(5), size);
        else
            enter(library_.follow(link, *element.source), element, scope, size);
        out_ += "</g></g>";
    }

    /// Draws what a link leads to. The values that `given` owns overrule the target's defaults.
    void enter(Element target, Element from, const Scope& given, const Size& size) {
        // An Error leaves the count raised, which does not matter because it ends the whole
        // expansion.
        if (++depth_ > kDeepestUse)
            throw Error(target.label() + " uses itself");
        Scope scope(&given);
        // On entering another file, its root's values come first as defaults, so the target's own
        // values can build on them or replace them.
        if (target.source != from.source)
            setValues(target.root().node, scope, &given);
        // This branch does not go through instances(), so a data-each or data-if on the target
        // itself is not consulted.
        if (target.node.name() == std::string_view("svg") || target.node.attribute("viewBox")) {
            setValues(target.node, scope, &given);
            scaled(target, scope, size);
        } else {
            // Without a viewBox there is nothing to scale by, so the size is handed on as values
            // that the target's formulas can read.
            if (!size.width.empty())
                scope.set("width", size.width);
            if (!size.height.empty())
                scope.set("height", size.height);
            library_.instances(target, scope, &given, [&](Scope& row) { draw(target, row); });
        }
        --depth_;
    }

    void scaled(Element target, Scope& scope, const Size& size) {
        const std::string_view tag = target.node.name();
        if (tag == "svg" || tag == "symbol")
            viewport(target, scope, size);
        else
            draw(target, scope); // A pattern or a marker: its viewBox is its own affair.
    }

    /// A picture or a symbol, scaled to a size. Only a picture is cut off at its edges.
    void viewport(Element element, const Scope& outer, const Size& asked) {
        // Read in the outer scope, before width and height are redefined below as the viewBox's
        // sides. Formulas inside the drawing thus see its own units, not the size it is shown at.
        const Size own = sizeOf(element, outer);
        const std::string box = attribute(element, "viewBox", outer, "0 0 " + own.width + ' ' + own.height);
        const auto sides = words(box);
        if (sides.size() != 4)
            throw Error(element.label() + " needs a size or a viewBox of four numbers");
        Scope scope(&outer);
        scope.set("width", std::string(sides[2]));
        scope.set("height", std::string(sides[3]));

        // With no size asked, the element's own is used; if that is empty too, the viewBox's sides
        // serve at scale 1.
        const Size size = (asked.width.empty() && asked.height.empty() ? own : asked)
                              .completed(toNumber(sides[2]), toNumber(sides[3]));
        out_ += fmt::format(
            R"(<svg width="{}" height="{}" viewBox="{}" preserveAspectRatio="{}" overflow="{}">)", size.width,
            size.height, box, attribute(element, "preserveAspectRatio", scope, "xMidYMid"),
            element.node.name() == std::string_view("svg") ? "hidden" : "visible");
        // The placing attributes are already spent on the <svg> above, so the group takes only the
        // rest, such as fill or opacity.
        open("g", element, scope, kPlacing);
        children(element, scope);
        out_ += "</g></svg>";
    }

    // The icon's body goes in as it stands, without filling values or copying definitions.
    void icon(const std::string& name, const Size& asked) {
        const auto found = icons().find(name);
        if (found == icons().end())
            throw Error(fmt::format("no icon named \"{}\"", name));
        const Icon& icon = found->second;
        const Size size = asked.completed(icon.width, icon.height);
        out_ += fmt::format(R"(<svg width="{}" height="{}" viewBox="0 0 {} {}" overflow="visible">{}</svg>)",
                            size.width, size.height, icon.width, icon.height, icon.body);
    }

    const Library& library_;
    std::string out_;
    std::map<std::string, std::string> definitions_;
    int depth_ = 0;
};

} // namespace

Drawing expand(const Library& library, Element picture, const Scope& scope) {
    return Expander(library).picture(picture, scope);
}

} // namespace bake
