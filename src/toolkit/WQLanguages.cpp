/*
 * Turns a language file into a table of texts and answers lookups from it. The constructor fills
 * the table through `resetLanguage`, which picks the file by the device's language code and parses
 * it. The parser walks views over the text and copies keys and values out, so the text may go once
 * `parse` returns.
 */
#include "toolkit/WQLanguages.h"

#include "bridge/ZQApplication.h"
#include "engine/core/Service.h"
#include "engine/io/Resources.h"

using namespace engine;

namespace {

constexpr std::string_view kEnglishFile = "en.txt";

// A prefix is enough, so "zh-Hans" and "zh" pick the same file. Any code that matches neither
// prefix gets English.
std::string_view fileOf(std::string_view languageCode) {
    return languageCode.starts_with("zh")   ? "zh.txt"
           : languageCode.starts_with("ja") ? "jp.txt"
                                            : kEnglishFile;
}

std::string textOf(std::string_view file) {
    return resources::exists(file) ? resources::read(file).value_or("") : "";
}

/// Takes what precedes `separator` off the front of `text`, and drops the separator.
std::string_view takeUpTo(std::string_view& text, char separator) {
    // Without a separator `find` gives `npos`, so the whole rest is taken, and `std::min` keeps
    // `remove_prefix` from running past the end.
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

} // namespace

WQLanguages* WQLanguages::curLanguages() {
    return &service<WQLanguages>();
}

void WQLanguages::resetLanguage() {
    const std::string text = textOf(fileOf(ZQApplication::getLanguageCode()));
    table_ = parse(text.empty() ? textOf(kEnglishFile) : text);
}

std::string WQLanguages::valueForString(std::string_view key) const {
    const auto found = table_.find(key);
    return found != table_.end() && !found->second.empty() ? found->second : std::string(key);
}

WQLanguages::Table WQLanguages::parse(std::string_view text) {
    Table table;
    while (!text.empty()) {
        takeUpTo(text, '"');
        // The entry ends at the first `;`, so neither a key nor a value may hold one. A key that
        // comes twice keeps its later value.
        std::string_view entry = takeUpTo(text, ';');
        const std::string_view key = takeUpTo(entry, '"');
        takeUpTo(entry, '"');
        if (!entry.empty())
            table[std::string(key)] = takeUpTo(entry, '"');
    }
    return table;
}

std::string getFont(std::string_view name) {
    constexpr std::pair<std::string_view, const char*> kFonts[] = {
        {"LHF Bell Boy", "LHF_Bell_Boy.ttf"},
        {"Impact", "Impact.ttf"},
        {"MicrosoftNewTaiLue-Bold", "NTAILUB.TTF"},
    };
    for (const auto& [known, file] : kFonts)
        if (known == name)
            return file;
    return {};
}
