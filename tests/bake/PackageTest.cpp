// The package as built, read with the libraries that the game reads it with.
#include "bake/Package.h"
#include "bake/Files.h"
#include "bake/Pictures.h"
#include "bake/Pixels.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <glib.h>
#include <gmock/gmock.h>
#include <regex>
#include <set>

namespace bake {
namespace {

const Path kPackage = BAKE_PACKAGE;

void checkSound(const Path& file) {
    const std::shared_ptr<Mix_Chunk> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    ASSERT_TRUE(chunk) << SDL_GetError();
    const auto [low, high] =
        std::ranges::minmax(std::span(reinterpret_cast<const int16_t*>(chunk->abuf), chunk->alen / 2));
    EXPECT_GT(high, 1000) << "silent";
    EXPECT_LT(std::max<int>(-low, high), 32000) << "clipped";
}

void checkFont(const Path& file) {
    const std::shared_ptr<TTF_Font> font(TTF_OpenFont(file.c_str(), 12), TTF_CloseFont);
    ASSERT_TRUE(font) << SDL_GetError();
    EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), file.stem() == "Fallback" ? U'猫' : U'A'));
}

void checkText(const Path& file) {
    const std::string text = readFile(file);
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(g_utf8_validate_len(text.data(), text.size(), nullptr));
}

TEST(Package, EveryFileDecodesAndNoneIsBlankSilentOrClipped) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_EQ(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0);
    ASSERT_EQ(TTF_Init(), 0);
    std::set<std::string> transparent;
    for (const Picture& picture : findPictures(Library(BAKE_ASSETS)))
        if (picture.blank)
            transparent.insert(kPictureFolder + picture.name);

    const Jobs jobs = packageJobs(BAKE_ASSETS);
    ASSERT_GT(jobs.size(), 100u);
    for (const Job& job : jobs) {
        SCOPED_TRACE(job.output + " from " + job.origin);
        const Path file = kPackage / job.output, kind = file.extension();
        if (kind == ".png" || kind == ".jpg")
            EXPECT_EQ(Pixels(file).isBlank(), transparent.contains(job.output));
        else if (kind == ".mp3" || kind == ".wav" || kind == ".ogg")
            checkSound(file);
        else if (kind == ".ttf")
            checkFont(file);
        else
            checkText(file);
    }
    TTF_Quit();
    Mix_CloseAudio();
    SDL_Quit();
}

const std::string kExtension = R"(\.(?:png|jpg|plist|mp3|wav|ogg|json|ExportJson|csv|ttf|txt))";

/// Names in the code that are not the package's, and why.
const std::regex kElsewhere(
    // Files of the save folder.
    R"(store\.txt|\.ver\.json|screen\.png|stickers/\{\}\.jpg|)"
    // Faces that a label falls back from to the packaged one.
    R"(Impact\.ttf|LHF_Bell_Boy\.ttf|)"
    // Hidden finds of kinds that the germ room never lays out.
    R"(clean/clean_(?:hc|zmhc|zw|sz)_\d+\.png|)"
    // The older bar's tables, written for printf, and the colouring books: no screen draws from them.
    R"(.*%\d*[ds].*|coloring/.*|\{\}/(?:frames|mask|gray)/.*|frames\.plist|[xg]\.png)");

/// The digits of one game, whose names a helper makes from its folder and a number.
const std::regex kDigits(R"(MiniGames/WhackBoo/\d\.png)");

/// Every text in quotes, outside comments, of the game's code and the host's.
std::set<std::string> quotedInCode() {
    std::set<std::string> quoted;
    const std::regex text(R"re("((?:[^"\\\n]|\\.)*)")re"), comment(R"(^\s*//.*)", std::regex::multiline);
    for (const char* folder : {"src", "host/src"})
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(Path(PETCLINIC_SOURCES) / folder)) {
            const std::string code = std::regex_replace(readFile(entry.path()), comment, "");
            for (std::sregex_iterator it(code.begin(), code.end(), text), end; it != end; ++it)
                quoted.insert((*it)[1]);
        }
    return quoted;
}

/// A file's names from every folder down, starting with the package's own, as the host names it:
/// "resources/sd/new/a.png" is also "sd/new/a.png", "new/a.png" and "a.png".
std::vector<std::string> namesOf(const std::string& file) {
    std::vector<std::string> names{kPackage.filename().string() + "/" + file};
    for (std::size_t slash = names[0].find('/'); slash != std::string::npos;
         slash = names[0].find('/', slash + 1))
        names.push_back(names[0].substr(slash + 1));
    return names;
}

/// The package's files but the licences, their names, the frames of its sheets and the names in its tables.
struct Packaged {
    std::vector<std::string> files;
    std::set<std::string> names, inTables;

    Packaged() {
        const std::regex table(R"(\.(csv|plist|json|ExportJson)$)"), frame(R"(<key>([^<]+\.png)</key>)"),
            named("[A-Za-z0-9_./{}-]+" + kExtension);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kPackage)) {
            const std::string file = entry.path().lexically_relative(kPackage).string();
            if (!entry.is_regular_file() || file.starts_with("licenses/"))
                continue;
            files.push_back(file);
            std::ranges::copy(namesOf(file), std::inserter(names, names.end()));
            if (!std::regex_search(file, table))
                continue;
            const std::string text = readFile(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it)
                inTables.insert(it->str());
            for (std::sregex_iterator it(text.begin(), text.end(), frame), end; it != end; ++it)
                names.insert((*it)[1]);
        }
    }
};

/// How the code names files: exactly, with holes such as "{}", "{pet}" and "%d", or by a stem that a number
/// and an extension follow, such as "score_".
struct Naming {
    std::set<std::string> exact, stems;
    std::vector<std::pair<std::string, std::regex>> patterns;

    Naming(const std::set<std::string>& code, const std::set<std::string>& tables) {
        const std::regex file(R"([^\s"]+)" + kExtension), stem("[A-Za-z0-9_./-]+"),
            holes(R"(\{[^}]*\}|%\d*[ds])"), special(R"([.^$|()\[\]*+?\\])"), letter("[A-Za-z0-9]");
        for (const std::string& text : code)
            if (!std::regex_match(text, file) && std::regex_match(text, stem))
                stems.insert(text);
        std::set<std::string> names;
        std::ranges::copy_if(code, std::inserter(names, names.end()),
                             [&](const std::string& text) { return std::regex_match(text, file); });
        names.insert(tables.begin(), tables.end());
        for (std::string name : names) {
            if (name.starts_with('/'))
                name.erase(0, 1);
            if (!std::regex_search(name, holes)) {
                exact.insert(name);
                continue;
            }
            // "{}.png" says nothing of which file.
            const std::string fixed = std::regex_replace(name, holes, "");
            if (std::regex_search(fixed.substr(0, fixed.rfind('.')), letter))
                patterns.emplace_back(
                    name, std::regex_replace(std::regex_replace(name, special, R"(\$&)"), holes, "[^/]*"));
        }
    }

    bool names(const std::string& file) const {
        static const std::regex numbered(R"((.*?)\d*\.\w+)");
        std::smatch stem;
        return exact.contains(file) ||
               (std::regex_match(file, stem, numbered) && stems.contains(stem[1].str())) ||
               std::ranges::any_of(
                   patterns, [&](const auto& pattern) { return std::regex_match(file, pattern.second); });
    }
};

TEST(Package, HoldsEveryFileThatTheCodeNamesAndNothingElse) {
    const Packaged package;
    const Naming naming(quotedInCode(), package.inTables);
    ASSERT_GT(package.files.size(), 1000u);
    for (const std::string& file : package.files)
        EXPECT_TRUE(std::ranges::any_of(
            namesOf(file),
            [&](const std::string& name) { return naming.names(name) || std::regex_match(name, kDigits); }))
            << file << " is in the package, but nothing names it";

    for (const std::string& name : naming.exact)
        EXPECT_TRUE(package.names.contains(name) || std::regex_match(name, kElsewhere))
            << name << " is named, but not in the package";
    for (const auto& [name, pattern] : naming.patterns)
        EXPECT_TRUE(std::regex_match(name, kElsewhere) ||
                    std::ranges::any_of(package.names,
                                        [&](const auto& one) { return std::regex_match(one, pattern); }))
            << name << " is named, but nothing in the package fits it";
}

} // namespace
} // namespace bake
