/*
 * Works out a formula by passing text between steps. Reader descends from sum() through product()
 * to factor(), each leaving the tighter operators to the next and all consuming the same rest_.
 * Text becomes a number only where an operator or function needs one, so a lone colour or name
 * passes through untouched. Mistakes are thrown as Error, and evaluate() adds the formula to the
 * message.
 */
#include "bake/Formula.h"

#include "bake/Job.h"
#include "bake/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/core.h>
#include <numbers>

namespace bake {
namespace {

using Rgb = std::array<double, 3>;

// Rounds to five decimals and drops trailing zeros: a third becomes 0.33333 and 2.0 becomes 2.
// Since each step passes its result on as text, rounding happens at every step and not just at the
// end.
std::string toText(double number) {
    return fmt::format("{:.10g}", std::round(number * 1e5) / 1e5 + 0.0); // Adding 0 turns -0 into 0.
}

Rgb toRgb(const std::string& colour) {
    if ((colour.size() != 4 && colour.size() != 7) || colour[0] != '#' ||
        colour.find_first_not_of("0123456789abcdefABCDEF", 1) != colour.npos)
        throw Error(fmt::format("\"{}\" is not a colour like #5ECF7A", colour));
    // Gives 1 for "#5CF" and 2 for "#55CCFF". Dividing by 15 or 255 makes both the same colour, as
    // 5/15 equals 85/255.
    const size_t digits = colour.size() / 3;
    Rgb rgb;
    for (size_t i = 0; i < 3; ++i)
        rgb[i] = std::stoi(colour.substr(1 + i * digits, digits), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
    return rgb;
}

/// Shade deepens the weak channels most, so that it stays as colourful as the lit side.
double darker(double channel, double amount) {
    // With amount 0.17, a full channel keeps 0.915 of its strength, while one at 0.5 drops to
    // about 0.36, or 72 percent.
    return std::pow(channel, 1 + 2 * amount) * (1 - amount / 2);
}

// Goes the given part of the way to white: 0.5 by 0.4 gives 0.7.
double lighter(double channel, double amount) {
    return channel + (1 - channel) * amount;
}

// Clamping keeps each channel to two hex digits even if the amount is beyond 0 to 1. The result
// has six digits whatever the input: "#000" lightened by 0.4 is "#666666".
std::string tone(const std::string& colour, double (*change)(double, double), double amount) {
    std::string text = "#";
    for (const double channel : toRgb(colour))
        text += fmt::format("{:02X}", std::lround(std::clamp(change(channel, amount), 0.0, 1.0) * 255));
    return text;
}

// There is at least one argument, because factor() reads one before it looks for a comma.
// Arguments become numbers only when number() is called, so a colour in first place is not parsed
// as one.
std::string call(std::string_view function, const std::vector<std::string>& arguments) {
    const bool two = arguments.size() == 2;
    const auto number = [&](size_t i) { return toNumber(arguments[i]); };
    constexpr double kDegree = std::numbers::pi / 180;
    if (function == "dark")
        return tone(arguments[0], darker, two ? number(1) : 0.17);
    if (function == "light")
        return tone(arguments[0], lighter, two ? number(1) : 0.4);
    // Angles are in degrees. The rounding in toText() also clears the residue of floating point,
    // so cos(90) is 0.
    if (function == "sin")
        return toText(std::sin(number(0) * kDegree));
    if (function == "cos")
        return toText(std::cos(number(0) * kDegree));
    if (function == "floor")
        return toText(std::floor(number(0)));
    if (function == "abs")
        return toText(std::abs(number(0)));
    if (function == "min" && two)
        return toText(std::min(number(0), number(1)));
    if (function == "max" && two)
        return toText(std::max(number(0), number(1)));
    throw Error(fmt::format("no function {} of {} values", function, arguments.size()));
}

/// Reads and works out a formula by recursive descent. Values are text until arithmetic needs numbers.
class Reader {
public:
    Reader(std::string_view formula, const Scope& scope) : rest_(formula), scope_(scope) {}

    std::string whole() {
        std::string value = sum();
        if (take(":")) {
            const auto width = size_t(toNumber(word()));
            // "7:02" gives 07, and "123:02" stays 123; the minimum keeps the unsigned subtraction
            // from wrapping when the value is already wide enough.
            value.insert(0, width - std::min(width, value.size()), '0');
        }
        // Catches whatever no rule has consumed, such as the 3 in "2 3".
        if (!trim(rest_).empty())
            throw Error(fmt::format("unexpected \"{}\"", rest_));
        return value;
    }

private:
    std::string sum() {
        std::string value = product();
        // Works from left to right, so 10-4-3 is 3.
        while (const char sign = take("+-"))
            value = toText(toNumber(value) + toNumber(product()) * (sign == '+' ? 1 : -1));
        return value;
    }

    std::string product() {
        std::string value = factor();
        while (const char sign = take("*/%")) {
            const double left = toNumber(value), right = toNumber(factor());
            // Covers the remainder too. That takes the sign of the left side, so -7 % 3 is -1.
            if (sign != '*' && right == 0)
                throw Error("division by zero");
            value = toText(sign == '*' ? left * right : sign == '/' ? left / right : std::fmod(left, right));
        }
        return value;
    }

    std::string factor() {
        if (take("-"))
            return toText(-toNumber(factor()));
        if (take("("))
            return closed(sum());
        const std::string_view name = word();
        // Anything that does not start with a letter is a number or colour and is returned as
        // written, without a lookup. word() never returns an empty view, so front() exists.
        if (!std::isalpha(static_cast<unsigned char>(name.front())))
            return std::string(name);
        // A name before a bracket is a function, even if a value has the same name.
        if (take("(")) {
            std::vector arguments{sum()};
            while (take(","))
                arguments.push_back(sum());
            return closed(call(name, arguments));
        }
        if (const std::string* value = scope_.find(name))
            return *value;
        throw Error(fmt::format("no value named \"{}\"", name));
    }

    std::string closed(std::string value) {
        if (!take(")"))
            throw Error("a bracket is not closed");
        return value;
    }

    /// A name, a number or a colour.
    std::string_view word() {
        rest_ = trim(rest_);
        const auto end = std::ranges::find_if_not(
            rest_, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        const std::string_view found(rest_.begin(), end);
        if (found.empty())
            throw Error("a value is missing");
        rest_.remove_prefix(found.size());
        return found;
    }

    /// Takes the next character if it is one of these; else gives 0.
    char take(std::string_view choices) {
        rest_ = trim(rest_);
        if (rest_.empty() || choices.find(rest_.front()) == choices.npos)
            return 0;
        const char taken = rest_.front();
        rest_.remove_prefix(1);
        return taken;
    }

    // The part not yet read, a view into the caller's text.
    std::string_view rest_;
    const Scope& scope_;
};

} // namespace

std::string evaluate(std::string_view formula, const Scope& scope) {
    try {
        return Reader(formula, scope).whole();
    } catch (const Error& error) {
        throw Error(fmt::format("{} in {{{}}}", error.what(), formula));
    }
}

} // namespace bake
