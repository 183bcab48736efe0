/*
 * Reads one line at a time, splits it into a command and arguments, and carries it out on the
 * player, the store or the recording host. run deals with set, host and state itself and hands the
 * others to play, which looks them up in a table. Arguments consumes the line from left to right,
 * so the order in which a command reads its words matters. Bad input and unmet expectations both
 * surface as a Failure.
 */
#include "drive/Script.h"

#include "drive/Json.h"
#include "engine/core/Clock.h"

#include <charconv>
#include <fmt/core.h>
#include <sstream>

namespace drive {

using namespace engine;

namespace {

template <class T>
T toNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole word must be used up, so 12x is refused. The range test is negated so that NaN,
    // which compares false with everything, fails as well; the limit also keeps whole numbers well
    // inside an int.
    if (error != std::errc() || end != text.end() || !(std::abs(static_cast<double>(number)) <= 1e9))
        throw Failure(fmt::format("expected a number, not: {}", text));
    return number;
}

// The store holds 64-bit integers and doubles where the host's values are int and float; other
// types pass through unchanged.
JavaValue toJava(const Store::Value& value) {
    return std::visit(
        []<class T>(const T& held) -> JavaValue {
            if constexpr (std::is_same_v<T, std::int64_t>)
                return static_cast<int>(held);
            else if constexpr (std::is_same_v<T, double>)
                return static_cast<float>(held);
            else
                return held;
        },
        value);
}

/// A key that was never written holds what the game reads for it: false, 0 or no text.
bool storeHolds(const std::string& key, const Store::Value& wanted) {
    if (!store().contains(key))
        return std::visit([]<class T>(const T& value) { return value == T{}; }, wanted);
    // Compared as floats, since a value such as 0.1 differs between float and double and would not
    // match once stored as a float.
    if (const auto* real = std::get_if<double>(&wanted))
        return store().getFloat(key) == static_cast<float>(*real);
    const auto* whole = std::get_if<std::int64_t>(&wanted);
    // The fallback 0.5 equals no whole number, so getting it back cannot count as a match.
    return whole ? store().getDouble(key, 0.5) == static_cast<double>(*whole)
                 : store().values().at(key) == wanted;
}

} // namespace

class Script::Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Skips white space first, so blanks at the end of a line do not count as another argument.
    bool hasMore() { return !(words_ >> std::ws).eof(); }

    std::string word() {
        std::string word;
        if (!(words_ >> word))
            throw Failure("an argument is missing");
        return word;
    }

    // Takes everything from the next word on, with the spaces inside it kept, so a file name or
    // text may hold several words. Trailing blanks and a carriage return are cut. If nothing else
    // is left, find_last_not_of gives npos, and adding 1 makes the length 0.
    std::string rest() {
        std::string text = word();
        std::string more;
        std::getline(words_, more);
        return text + more.substr(0, more.find_last_not_of(" \t\r") + 1);
    }

    int whole() { return toNumber<int>(word()); }
    double number() { return toNumber<double>(word()); }
    double numberOr(double fallback) { return hasMore() ? number() : fallback; }

    // A word with a comma is a point, as in 320,480; any other word is the name of a picture.
    Target target() {
        const std::string text = word();
        const auto comma = text.find(',');
        if (comma == text.npos)
            return text;
        return {toNumber<double>(text.substr(0, comma)), toNumber<double>(text.substr(comma + 1))};
    }

private:
    std::istringstream words_;
};

std::optional<std::string> Script::run(const std::string& line) {
    Arguments arguments(line);
    // An empty line is treated as a comment.
    const std::string command = arguments.hasMore() ? arguments.word() : "#";
    if (command.starts_with('#'))
        return {};

    // These two are carried out before the launch below, so a script can prepare the store and the
    // host's answers for the game to find as it starts.
    if (command == "set" || command == "host") {
        const std::string name = arguments.word();
        const auto value = parseValue(arguments.rest());
        command == "set" ? store().set(name, value) : player_.host().answer(name, toJava(value));
        return "ok";
    }
    player_.launch();
    if (command == "state")
        return describe(player_);
    play(command, arguments);
    // Checked after the command has run, so a line with too many words fails although its effect
    // has already taken place.
    if (arguments.hasMore())
        throw Failure("too many arguments: " + arguments.rest());
    return "ok";
}

void Script::play(std::string_view command, Arguments& in) {
    // The argument readers below first store the name or target in a variable. C++ does not fix
    // the order in which a call's arguments are evaluated, so reading both inside the call could
    // take the words in the wrong order.
    const auto open = [&] {
        const std::string name = in.word();
        player_.open(name, in.hasMore() ? std::optional(in.whole()) : std::nullopt);
    };
    const auto until = [&] {
        const std::string name = in.word();
        player_.until(name, in.numberOr(30));
    };
    const auto move = [&] {
        const Target target = in.target();
        player_.move(target, in.numberOr(0.25));
    };
    // Built anew for each command, because the functions refer to this call's arguments.
    const std::map<std::string_view, std::function<void()>> commands{
        {"open", open},
        {"wait", [&] { player_.wait(in.number()); }},
        {"until", until},
        {"tap", [&] { player_.tap(in.target()); }},
        {"down", [&] { player_.down(in.target()); }},
        {"move", move},
        {"up", [&] { player_.up(); }},
        {"finger", [&] { player_.useFinger(in.whole()); }},
        {"shake", [&] { player_.shake(); }},
        {"tilt", [&] { player_.tilt(in.number()); }},
        {"back", [&] { player_.back(); }},
        {"background", [&] { player_.background(); }},
        {"foreground", [&] { player_.foreground(); }},
        {"video", [&] { player_.video(in.whole()); }},
        {"clock", [&] { wallclock::advance(in.number()); }},
        {"monkey", [&] { monkey_.play(in.whole()); }},
        {"expect", [&] { expect(in); }},
        {"shot", [&] { player_.shot(in.rest()); }},
    };
    const auto found = commands.find(command);
    if (found == commands.end())
        throw Failure(fmt::format("there is no command {}", command));
    found->second();
}

// The subject is scene, shown, hidden or else a key of the store. For a key, the wanted text is
// parsed as a value, so expecting 0 also passes when the key was never written.
void Script::expect(Arguments& arguments) {
    const std::string subject = arguments.word();
    const std::string wanted = arguments.rest();
    if (subject == "scene") {
        if (!isScene(wanted))
            throw Failure(fmt::format("the scene is {}, not {}", sceneName(), wanted));
    } else if (subject == "shown" || subject == "hidden") {
        // One test serves both words: shown wants the picture found, hidden wants it not found.
        if (shows(wanted) != (subject == "shown"))
            throw Failure(fmt::format("{} is not {}", wanted, subject));
    } else if (!storeHolds(subject, parseValue(wanted))) {
        const bool isSet = store().contains(subject);
        throw Failure(fmt::format("{} is {}, not {}", subject,
                                  isSet ? toJson(store().values().at(subject)) : "unset", wanted));
    }
}

} // namespace drive
