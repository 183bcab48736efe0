// The package as built, read with the libraries that the game reads it with.
#include "bake/Package.h"
#include "bake/Files.h"
#include "bake/Pictures.h"
#include "bake/Pixels.h"
#include "support/ScopedEnvironment.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <glib.h>
#include <gmock/gmock.h>
#include <map>
#include <optional>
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
    const ScopedEnvironment environment{{"SDL_AUDIODRIVER", "dummy"}};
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

/// The code in some folders, outside comments, and every text in quotes in it.
struct Code {
    std::string text;
    std::set<std::string> quoted;

    explicit Code(std::initializer_list<const char*> folders) {
        const std::regex quote(R"re("((?:[^"\\\n]|\\.)*)")re"), comment(R"(^\s*//.*)", std::regex::multiline);
        for (const char* folder : folders)
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(Path(PETCLINIC_SOURCES) / folder))
                text += std::regex_replace(readFile(entry.path()), comment, "");
        for (std::sregex_iterator it(text.begin(), text.end(), quote), end; it != end; ++it)
            quoted.insert((*it)[1]);
    }
};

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

/// What fills a hole in a name: a number, one digit of a sheet of digits, a pet's word or a text from a
/// table.
enum class Fill { Number, Digit, Pet, Text };

/// The holes that the code fills with something else than a number, hole by hole. The names that `mapDigits`
/// and `petResource` are called with are found at their calls; these are the others, passed on or formatted
/// with the pet's word or a table's text.
const std::map<std::string, std::vector<Fill>, std::less<>> kFilled{
    // The rows of a pet's body, passed to `petResource` from their table.
    {"body_{}_1.png", {Fill::Pet}},
    {"body_{}_2.png", {Fill::Pet}},
    {"body_{}_4.png", {Fill::Pet}},
    {"body_{}_6.png", {Fill::Pet}},
    {"body_{}_7.png", {Fill::Pet}},
    {"body_{}_9.png", {Fill::Pet}},
    // A face: the letters of its set, the pet and the frame.
    {"body_{}_{}_{}.png", {Fill::Text, Fill::Pet, Fill::Number}},
    {"jzj_body_{}_{}.png", {Fill::Pet, Fill::Number}},
    // A rig by its name, which is a pet's word or a person's.
    {"ccs/{0}/{0}.ExportJson", {Fill::Text, Fill::Text}},
    // The rooms of the work place and of the older choice pages, by their letters or words.
    {"newmap/workplacemap/work_room_{}.png", {Fill::Text}},
    {"newmap/workplacemap/work_ui_{}.png", {Fill::Text}},
    {"ui_{}_1.png", {Fill::Text}},
    {"ui_{}_2.png", {Fill::Text}},
    // A germ's kind and its frame, such as "normal" or "die2"; a cradle with or without its front ("a").
    {"new/clean/clean_germ{}_{}.png", {Fill::Number, Fill::Text}},
    {"yl_xzt_yl_yl_{}{}.png", {Fill::Number, Fill::Text}},
    // A falling bonus's folder and frames, a sticker table and a game's sounds, all by their names.
    {"extensions/adModule/{}/{}.png", {Fill::Text, Fill::Text}},
    {"infoplist/{}.plist", {Fill::Text}},
    {"sound/MiniGames/WhackBoo/WhackBoo_{}.mp3", {Fill::Text}},
};

/// The words of the pets, as the code has them.
std::string petWords() {
    const std::string code = readFile(Path(PETCLINIC_SOURCES) / "src/state/PetKind.h");
    const std::regex words(R"(kWords\{([^}]*)\})"), word(R"re("(\w+)")re");
    std::smatch found;
    EXPECT_TRUE(std::regex_search(code, found, words));
    const std::string list = found[1];
    std::string alternatives;
    for (std::sregex_iterator it(list.begin(), list.end(), word), end; it != end; ++it)
        alternatives += (alternatives.empty() ? "" : "|") + (*it)[1].str();
    return "(?:" + alternatives + ")";
}

/// How the names that the code passes to `mapDigits` and `petResource` are filled, from each call's first
/// argument: `petResource(ruffled ? "{}1.png" : "{}.png", kind)` gives both.
std::multimap<std::string, Fill> filledAtCalls(const std::string& code) {
    std::multimap<std::string, Fill> filled;
    const std::regex call(R"(\b(mapDigits|petResource)\(([^,;]*))"), quote(R"re("([^"]*)")re");
    for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
        const std::string argument = (*it)[2];
        for (std::sregex_iterator name(argument.begin(), argument.end(), quote); name != end; ++name)
            filled.emplace((*name)[1], (*it)[1] == "mapDigits" ? Fill::Digit : Fill::Pet);
    }
    return filled;
}

/// How the code names files: exactly, with holes such as "{}", "{pet}" and "%d", or by a stem that a number
/// and an extension follow, such as "score_" or "y{}_". A hole holds a number, unless the code fills it with
/// something else.
struct Naming {
    std::set<std::string> exact, stems;
    std::vector<std::pair<std::string, std::regex>> patterns, stemPatterns;

    Naming(const Code& code, const std::set<std::string>& tables) {
        const std::regex file(R"([^\s"]+)" + kExtension), stem("[A-Za-z0-9_./{}-]+"),
            holes(R"(\{[^}]*\}|%\d*[ds])"), named(R"(\{[a-z]\w*\}|%s)"), special(R"([.^$|()\[\]*+?\\])"),
            letter("[A-Za-z]");
        const std::map<Fill, std::string> fills{
            {Fill::Number, "[0-9]+"}, {Fill::Digit, "[0-9]"}, {Fill::Pet, petWords()}, {Fill::Text, "[^/]*"}};
        const std::multimap<std::string, Fill> atCalls = filledAtCalls(code.text);
        // The name with its holes filled, or none where that would fit files that it does not name.
        const auto pattern = [&](const std::string& name,
                                 const std::vector<Fill>& given) -> std::optional<std::string> {
            const std::string fixed = std::regex_replace(name, holes, "");
            std::string result;
            bool said = std::regex_search(fixed.substr(0, fixed.rfind('.')), letter);
            const std::string quoted = std::regex_replace(name, special, R"(\$&)");
            auto from = quoted.cbegin();
            std::size_t hole = 0;
            for (std::sregex_iterator it(quoted.begin(), quoted.end(), holes), end; it != end; ++it, ++hole) {
                const std::string what = it->str();
                const Fill fill = hole < given.size()             ? given[hole]
                                  : what == "{pet}"               ? Fill::Pet
                                  : std::regex_match(what, named) ? Fill::Text
                                                                  : Fill::Number;
                said |= fill == Fill::Pet;
                result.append(from, (*it)[0].first).append(fills.at(fill));
                from = (*it)[0].second;
            }
            // "{}.png" says nothing of which file.
            if (!said)
                return std::nullopt;
            return result.append(from, quoted.cend());
        };
        for (const std::string& text : code.quoted)
            if (!std::regex_match(text, file) && std::regex_match(text, stem)) {
                if (!std::regex_search(text, holes))
                    stems.insert(text);
                else if (const auto stemmed = pattern(text, {}))
                    stemPatterns.emplace_back(text, std::regex(*stemmed + R"([0-9]*\.\w+)"));
            }
        std::set<std::string> names;
        std::ranges::copy_if(code.quoted, std::inserter(names, names.end()),
                             [&](const std::string& text) { return std::regex_match(text, file); });
        names.insert(tables.begin(), tables.end());
        for (std::string name : names) {
            if (name.starts_with('/'))
                name.erase(0, 1);
            if (!std::regex_search(name, holes)) {
                exact.insert(name);
                continue;
            }
            // A name that is not the package's excuses none of its files.
            if (std::regex_match(name, kElsewhere))
                continue;
            std::vector<std::vector<Fill>> ways;
            if (const auto listed = kFilled.find(name); listed != kFilled.end())
                ways.push_back(listed->second);
            for (auto [call, last] = atCalls.equal_range(name); call != last; ++call)
                ways.push_back({call->second});
            if (ways.empty())
                ways.emplace_back();
            for (const auto& way : ways)
                if (const auto filled = pattern(name, way))
                    patterns.emplace_back(name, std::regex(*filled));
        }
    }

    bool names(const std::string& file) const {
        static const std::regex numbered(R"((.*?)\d*\.\w+)");
        std::smatch stem;
        const auto fits = [&](const auto& pattern) { return std::regex_match(file, pattern.second); };
        return exact.contains(file) ||
               (std::regex_match(file, stem, numbered) && stems.contains(stem[1].str())) ||
               std::ranges::any_of(patterns, fits) || std::ranges::any_of(stemPatterns, fits);
    }
};

TEST(Package, HoldsEveryFileThatTheCodeNamesAndNothingElse) {
    const Packaged package;
    const Naming naming(Code({"src", "host/src"}), package.inTables);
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
