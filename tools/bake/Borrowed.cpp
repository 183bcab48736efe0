/*
 * Gathers fonts, icons and licence texts from installed node modules and system folders. The icon
 * set is parsed once and kept, while the copied files become jobs that carry their contents.
 */
#include "bake/Borrowed.h"

#include "bake/Files.h"

#include <rapidjson/document.h>

namespace bake {
namespace {

// NODE_MODULES has to be a string literal, since it is joined to the path at compile time.
constexpr const char* kFredoka =
    NODE_MODULES "/@expo-google-fonts/fredoka/600SemiBold/Fredoka_600SemiBold.ttf";
constexpr const char* kFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr const char* kIcons = NODE_MODULES "/@iconify-json/fluent-emoji-flat/icons.json";

constexpr std::pair<const char*, const char*> kCopies[] = {
    {"fonts/Fredoka.ttf", kFredoka},
    {"fonts/Fallback.ttf", kFallback},
    {"licenses/Fredoka.txt", NODE_MODULES "/@expo-google-fonts/fredoka/LICENSE_FONT"},
    {"licenses/DroidSansFallback.txt", "/usr/share/doc/fonts-droid-fallback/copyright"},
    {"licenses/Apache-2.0.txt", "/usr/share/common-licenses/Apache-2.0"},
    {"licenses/TimGM6mb.txt", "/usr/share/doc/timgm6mb-soundfont/copyright"},
    {"licenses/GPL-2.txt", "/usr/share/common-licenses/GPL-2"},
};

std::map<std::string, Icon, std::less<>> loadIcons() {
    std::string text = readFile(kIcons);
    rapidjson::Document set;
    // Parsing in place makes the document point into text, so text must outlive it. The icons copy
    // their strings and need neither afterwards.
    if (set.ParseInsitu(text.data()).HasParseError())
        throw Error(std::string(kIcons) + " is damaged");
    std::map<std::string, Icon, std::less<>> loaded;
    for (const auto& [name, icon] : set["icons"].GetObject()) {
        // An icon's own width or height wins; without one, the default of the whole set applies.
        const auto side = [&set, &icon = icon](const char* key) {
            return (icon.HasMember(key) ? icon[key] : set[key]).GetInt();
        };
        loaded[name.GetString()] = {icon["body"].GetString(), side("width"), side("height")};
    }
    return loaded;
}

} // namespace

const std::vector<Path>& fontFiles() {
    static const std::vector<Path> files = {kFredoka, kFallback};
    return files;
}

const std::map<std::string, Icon, std::less<>>& icons() {
    // Loaded on the first call. If loading throws, nothing is kept and the next call tries again.
    static const auto loaded = loadIcons();
    return loaded;
}

Jobs borrowedJobs() {
    Jobs jobs;
    for (const auto& [output, source] : kCopies)
        jobs.push_back(plainJob(output, source, readFile(source)));
    return jobs;
}

} // namespace bake
