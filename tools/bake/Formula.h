// What stands between braces in a source: a name, arithmetic, or a tone of a colour.
#pragma once

#include "bake/Scope.h"

namespace bake {

/// The formula's value as text, padded if it ends like ":02". Throws Error.
std::string evaluate(std::string_view formula, const Scope& scope);

} // namespace bake
