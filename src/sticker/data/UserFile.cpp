/*
 * Reads one property list into `root_` and writes the whole root back after an edit. `open` has to
 * come first, because it fills `root_`. `change` edits a copy of the collection, puts it back and
 * saves, and `setField` goes through `change`.
 */
#include "sticker/data/UserFile.h"

#include "engine/core/Log.h"
#include "engine/io/SaveFolder.h"

#include <algorithm>

using namespace engine;

namespace Sticker {

void UserFile::open(const Check& isComplete) {
    const auto take = [&](std::string_view xml) {
        // `root_` is filled before the check, so a refused copy stays there until the packaged
        // file below replaces it.
        root_ = parsePropertyList(xml).value_or(Value{});
        return root_[name_].isDictionary() && isComplete(entries());
    };
    if (saveFolder().readSound(name_ + ".plist", take)) {
        log::info("UsrDataCopy write failed "); // The usual case: there is nothing to copy.
        return;
    }
    root_ = loadPropertyList(fmt::format("infoplist/{}.plist", name_)).value_or(Value{});
    // Without a packaged file the root is null, and nothing is written.
    if (!root_.isNull())
        save();
}

bool UserFile::hasRecord(const Entries& entries, int number) const {
    return std::ranges::any_of(entries,
                               [&](const auto& entry) { return entry.second[matchKey_].asInt() == number; });
}

void UserFile::change(const std::function<void(Entries&)>& edit) {
    Entries edited = entries();
    edit(edited);
    root_.set(name_, std::move(edited));
    save();
}

void UserFile::setField(int number, std::string_view key, const Value& value) {
    change([&](Entries& records) {
        // Duplicates are all changed. With no match the records stay as they are, but the file is
        // still rewritten.
        for (auto& [name, record] : records)
            if (record[matchKey_].asInt() == number)
                record.set(key, value.held());
    });
}

void UserFile::save() const {
    saveFolder().write(name_ + ".plist", toPropertyList(root_));
    saveFolder().flush();
}

} // namespace Sticker
