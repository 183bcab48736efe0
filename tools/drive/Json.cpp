/*
 * Turns script values from JSON into store values and back, and writes the state of the game as
 * one JSON object. Overloads of write handle single values, variants, shown items and host calls;
 * writeList calls them for each element, so lists may hold any of these types.
 */
#include "drive/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace drive {

using namespace engine;

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// bool must be tested first, since it also counts as an integral type and would come out as 0 or
// 1. A type that fits no case becomes null.
template <class T>
void write(Writer& json, const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        json.Bool(value);
    else if constexpr (std::is_integral_v<T>)
        json.Int64(value);
    else if constexpr (std::is_floating_point_v<T>)
        json.Double(value);
    else if constexpr (std::is_same_v<T, std::string>)
        json.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    else
        json.Null();
}

template <class... Types>
void write(Writer& json, const std::variant<Types...>& value) {
    std::visit([&](const auto& held) { write(json, held); }, value);
}

// Declared ahead because the overloads below call it, while its own body calls write.
template <class List>
void writeList(Writer& json, const char* key, const List& list);

void write(Writer& json, const Shown& item) {
    json.StartObject();
    json.Key(item.picture.empty() ? "text" : "picture");
    write(json, item.picture.empty() ? item.text : item.picture);
    // Rounds to one decimal in double: 12.34 becomes 123.4, then 123, then 12.3. A float written
    // directly could show a long tail of digits.
    const auto tenths = [](float points) { return std::round(points * 10.0) / 10; };
    writeList(
        json, "box",
        std::array{tenths(item.box.x), tenths(item.box.y), tenths(item.box.width), tenths(item.box.height)});
    json.EndObject();
}

void write(Writer& json, const HostCall& call) {
    json.StartObject();
    json.Key("method");
    write(json, call.method);
    writeList(json, "args", call.arguments);
    json.EndObject();
}

template <class List>
void writeList(Writer& json, const char* key, const List& list) {
    json.Key(key);
    json.StartArray();
    for (const auto& item : list)
        write(json, item);
    json.EndArray();
}

} // namespace

// Text that does not parse leaves the document null, so it ends at the same Failure as null,
// arrays and objects do.
Store::Value parseValue(const std::string& json) {
    rapidjson::Document value;
    value.Parse(json.c_str());
    if (value.IsBool())
        return value.GetBool();
    // Comes before the general number test, which whole numbers pass too: 3 stays an integer,
    // while 3.0 becomes a double.
    if (value.IsInt64())
        return value.GetInt64();
    if (value.IsNumber())
        return value.GetDouble();
    if (value.IsString())
        return std::string(value.GetString());
    throw Failure("expected true, false, a number or a quoted text, not: " + json);
}

std::string toJson(const Store::Value& value) {
    rapidjson::StringBuffer text;
    Writer json(text);
    write(json, value);
    return text.GetString();
}

std::string describe(Player& player) {
    rapidjson::StringBuffer text;
    Writer json(text);
    // This writer adds no line breaks and escapes those inside texts, which keeps the answer on
    // one line.
    json.StartObject();
    json.Key("scene");
    write(json, sceneName());
    json.Key("store");
    json.StartObject();
    for (const auto& [key, value] : store().values()) {
        // A plain string serves as the key here, since RapidJSON's writer tells names from values
        // by their position in the object.
        write(json, key);
        write(json, value);
    }
    json.EndObject();
    writeList(json, "shown", shown());
    writeList(json, "calls", player.host().takeCalls());
    writeList(json, "sounds", player.takeSounds());
    json.EndObject();
    return text.GetString();
}

} // namespace drive
