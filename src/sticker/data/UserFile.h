// One of the player's property lists in the save folder: "NAME.plist", whose root has one collection, NAME.
// Every change rewrites it whole, with whatever else it holds, and lands with the rest of its frame.
#pragma once

#include "engine/io/PropertyList.h"

#include <functional>

namespace Sticker {

class UserFile {
public:
    using Entries = engine::Value::Dictionary;
    using Check = std::function<bool(const Entries&)>;

    /// `matchKey` is the field that tells the records apart.
    explicit UserFile(std::string name, std::string matchKey = {})
        : name_(std::move(name)), matchKey_(std::move(matchKey)) {}

    /// Takes the first that parses and `isComplete`: the saved file, its good copy, the packaged starting
    /// file. A saved file that is refused is set aside.
    void open(const Check& isComplete);

    const Entries& entries() const { return root_[name_].asDictionary(); }
    /// Whether `entries` has a record with this number.
    bool hasRecord(const Entries& entries, int number) const;

    void change(const std::function<void(Entries&)>& edit);
    /// In every record with this number.
    void setField(int number, std::string_view key, const engine::Value& value);

private:
    void save() const;

    std::string name_;
    std::string matchKey_;
    engine::Value root_;
};

} // namespace Sticker
