/*
 * Looks names up through a chain of scopes and fills the {formula} parts of a text with their
 * values. Setting a name again overwrites nothing: the search runs from the latest value to the
 * earliest and then outwards, so newer and inner values hide the others.
 */
#include "bake/Scope.h"

#include "bake/Formula.h"
#include "bake/Job.h"

#include <algorithm>
#include <fmt/core.h>

namespace bake {

const std::string* Scope::find(std::string_view name) const {
    for (const Scope* scope = this; scope; scope = scope->outer_)
        for (auto value = scope->values_.rbegin(); value != scope->values_.rend(); ++value)
            if (value->first == name)
                return &value->second;
    // Reached only when no scope has a "row", so a source's own one wins even from far outside.
    return name == "row" ? find(kRowCount) : nullptr;
}

bool Scope::owns(std::string_view name) const {
    return std::ranges::any_of(values_, [&](const auto& value) { return value.first == name; });
}

std::string Scope::fill(std::string_view text) const {
    std::string filled;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        filled += text.substr(0, open);
        text.remove_prefix(open + 1);
        // Such a brace is plain text: "{ x" stays as it is, and "{{n}" comes out as "{n}" because
        // the second brace is dropped.
        if (text.empty() || std::string_view("{} \"\r\n").find(text.front()) != text.npos) {
            filled += '{';
            text.remove_prefix(text.starts_with('{') ? 1 : 0);
            continue;
        }
        const size_t close = text.find('}');
        if (close == text.npos)
            throw Error(fmt::format("\"{{{}\" is not closed", text));
        filled += evaluate(text.substr(0, close), *this);
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

} // namespace bake
