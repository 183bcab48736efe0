// The texts of the device's language, and the files of the game's fonts.
#pragma once

#include <map>
#include <string>
#include <string_view>

class WQLanguages {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static WQLanguages* curLanguages();
    WQLanguages() { resetLanguage(); }

    /// Reads the file of the device's language, or the English one if that is missing or empty.
    void resetLanguage();
    /// A key without a text stands for itself.
    std::string valueForString(std::string_view key) const;
    std::string_view valueForFile(std::string_view file) const { return file; }

    /// Reads entries of the form `"key" = "value";`. Anything may stand between them.
    static Table parse(std::string_view text);

private:
    Table table_;
};

/// The file of a font. It is empty, which means the default typeface, for a name that it does not know.
std::string getFont(std::string_view name);
