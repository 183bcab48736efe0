// The player's settings and progress: values by key, kept in one file of the save folder. What is set during
// a frame is saved with that frame. A value of the wrong type reads as the fallback.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SaveFolder;

class Store {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr std::string_view kFileName = "store.txt";

    /// Reads the file, so the folder must be open by then.
    explicit Store(SaveFolder& folder);
    Store();

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setFloat(std::string_view key, float value) { set(key, double{value}); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void set(std::string_view key, Value value);

    bool contains(std::string_view key) const { return values_.contains(key); }
    const Values& values() const { return values_; }

    /// Outside a frame, saves at once.
    void flush();

private:
    template <class T>
    const T* find(std::string_view key) const;

    SaveFolder& folder_;
    Values values_;
};

Store& store();

} // namespace engine
