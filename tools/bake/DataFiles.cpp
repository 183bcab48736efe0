/*
 * Gathers the text files of two asset folders into jobs, checking each text on the way. A file
 * under "files" goes through unchanged, while one under "templates" may yield several named texts.
 * Templates are checked after they are filled in, so a value that breaks the JSON or XML is caught
 * as well. Each job carries its finished bytes, and the first mistake throws before any job is
 * returned.
 */
#include "bake/DataFiles.h"

#include "bake/Files.h"
#include "bake/Template.h"
#include "bake/Text.h"

#include <algorithm>
#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace bake {
namespace {

/// Goes by how the text begins as well as by its name, since a rig may be called anything.
void checkSyntax(const Path& name, const std::string& origin, const std::string& text) {
    const auto fail = [&](size_t offset, const char* problem) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, offset), '\n');
        throw Error(fmt::format("{}: line {} of {}: {}", origin, line, name.string(), problem));
    };
    const std::string_view start = trim(text);
    if (start.starts_with('{') || name.extension() == ".json") {
        rapidjson::Document json;
        if (json.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(text.c_str())
                .HasParseError())
            fail(json.GetErrorOffset(), rapidjson::GetParseError_En(json.GetParseError()));
    } else if (start.starts_with('<') || name.extension() == ".plist") {
        if (const auto parsed = pugi::xml_document().load_string(text.c_str()); !parsed)
            fail(parsed.offset, parsed.description());
    }
}

} // namespace

Jobs dataFileJobs(const Path& assets, const Library& library) {
    Jobs jobs;
    // The name is relative to its own folder and the origin to the assets: files/a/b.json is
    // output as a/b.json.
    const auto add = [&](const std::string& name, const std::string& origin, std::string text) {
        checkSyntax(name, origin, text);
        jobs.push_back(plainJob(name, origin, std::move(text)));
    };
    for (const Path& file : filesUnder(assets / "files"))
        add(file.lexically_relative(assets / "files"), file.lexically_relative(assets), readFile(file));
    for (const Path& file : filesUnder(assets / "templates")) {
        const std::string origin = file.lexically_relative(assets);
        for (auto& [name, text] :
             fillTemplate(readFile(file), origin, file.lexically_relative(assets / "templates"), library))
            add(name, origin, std::move(text));
    }
    return jobs;
}

} // namespace bake
