// Text with repeated and conditional blocks, driven by the same tables as the pictures.
#pragma once

#include "bake/Library.h"

namespace bake {

struct FilledFile {
    std::string name, text;
};

/// The files that a template makes. Lines before any @file go to `name`.
std::vector<FilledFile> fillTemplate(std::string_view text, const std::string& origin,
                                     const std::string& name, const Library& library);

} // namespace bake
