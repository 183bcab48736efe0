/*
 * Reads a template line by line and collects its text into named files. A line is either text,
 * which the scope fills in, or an @ direction. A block is found by its matching @end and then
 * filled by recursion, for each row visited or once if its condition holds, so inner blocks work
 * with the scope of the outer ones.
 */
#include "bake/Template.h"

#include "bake/Text.h"

#include <fmt/core.h>

namespace bake {
namespace {

/// A line's "@word" and what follows it. The word is empty on a line of text.
std::pair<std::string_view, std::string_view> directionOf(std::string_view line) {
    line = trim(line);
    if (!line.starts_with('@'))
        return {};
    const std::string_view word = words(line).front();
    return {word, trim(line.substr(word.size()))};
}

struct Filler {
    const Tables& tables;
    std::vector<std::string_view> lines;
    std::vector<FilledFile> files;
    // Index of the line being filled. It outlives a throw, so the caller can name the line; a
    // block without @end is reported at its opening.
    size_t current = 0;

    size_t endOfBlock(size_t opening) const {
        for (size_t i = opening + 1; i < lines.size(); ++i) {
            const std::string_view word = directionOf(lines[i]).first;
            if (word == "@end")
                return i;
            // Jumps to the nested block's own @end, so that it does not close this one.
            if (word == "@each" || word == "@if")
                i = endOfBlock(i);
        }
        throw Error("the block has no @end");
    }

    void fill(size_t first, size_t last, const Scope& scope) {
        for (size_t i = first; i < last; ++i) {
            current = i;
            const auto [word, terms] = directionOf(lines[i]);
            if (word.empty()) {
                files.back().text += scope.fill(lines[i]) + '\n';
            } else if (word == "@file") {
                files.push_back({scope.fill(terms)});
            } else if (word == "@each" || word == "@if") {
                const size_t end = endOfBlock(i);
                if (word == "@each")
                    tables.forEach(terms, {}, scope, [&](const Scope& row) { fill(i + 1, end, row); });
                else if (holds(terms, scope))
                    fill(i + 1, end, scope);
                // Goes on after the @end, so an @end that this loop meets has no opening and is an
                // error.
                i = end;
            } else if (!word.starts_with("@#")) {
                throw Error(fmt::format("unexpected {}", word));
            }
        }
    }
};

} // namespace

std::vector<FilledFile> fillTemplate(std::string_view text, const std::string& origin,
                                     const std::string& name, const Library& library) {
    // Leaves out one final line break, which would otherwise add an empty last line to the output.
    Filler filler{
        library.tables(), split(text.substr(0, text.size() - text.ends_with('\n')), '\n'), {{name}}};
    try {
        filler.fill(0, filler.lines.size(), library.globals());
    } catch (const Error& error) {
        throw Error(fmt::format("{}:{}: {}", origin, filler.current + 1, error.what()));
    }
    // This file exists from the start to catch text before any @file, and goes if only white space
    // landed there.
    if (trim(filler.files.front().text).empty())
        filler.files.erase(filler.files.begin());
    return filler.files;
}

} // namespace bake
