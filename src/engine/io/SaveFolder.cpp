/*
 * Holds written files in memory until the outermost frame ends, then puts them on the disk as one
 * commit. `write` queues the bytes, `endFrame` or `flush` hands the queue to `commit`, and that
 * runs `writeRecord` and then `rollForward`, which `open` also calls to finish an interrupted
 * commit. A commit that fails leaves its files queued, so reads still find them there.
 */
#include "engine/io/SaveFolder.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr char kRecord[] = ".commit";
constexpr char kFresh[] = ".new";
constexpr char kGoodCopy[] = ".good";

std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

} // namespace

SaveFolder& saveFolder() {
    return service<SaveFolder>();
}

SaveFolder::~SaveFolder() {
    if (lock_ >= 0)
        close(lock_);
}

bool SaveFolder::open(std::string_view path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The root ends in a slash, which `pathOf` and `nameOf` rely on: they only join it to a name
    // or cut it off.
    const std::string root = (std::filesystem::absolute(path, error) / "").lexically_normal();
    // The lock is on the folder itself, so it works on one that is read-only or full.
    lock_ = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere refuses the folder; a lock that fails for another reason does not
    // stop play. On refusal `opened_` stays false, so `commit` writes nothing.
    if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    root_ = root;
    opened_ = true;
    if (lock_ < 0 || !rollForward())
        log::warning("cannot write to {}: {}", root_, std::strerror(errno));
    return true;
}

// The result is a view into `path`, so it must not outlive the string behind it.
std::optional<std::string_view> SaveFolder::nameOf(std::string_view path) const {
    return path.starts_with(root_) ? std::optional(path.substr(root_.size())) : std::nullopt;
}

bool SaveFolder::exists(std::string_view name) const {
    return pending_.contains(name) || Disk::isFile(pathOf(name)) || Disk::isFile(pathOf(name) + kGoodCopy);
}

std::optional<std::string> SaveFolder::read(std::string_view name) const {
    if (const auto pending = pending_.find(name); pending != pending_.end())
        return pending->second;
    auto bytes = Disk::read(pathOf(name));
    return bytes ? bytes : Disk::read(pathOf(name) + kGoodCopy);
}

std::optional<std::string> SaveFolder::readSound(std::string_view name,
                                                 const std::function<bool(std::string_view)>& isSound) {
    // Pending bytes are judged alone: if they are refused, the older files on the disk are not
    // tried.
    if (const auto pending = pending_.find(name); pending != pending_.end())
        return isSound(pending->second) ? std::optional(pending->second) : std::nullopt;
    for (const auto& path : {pathOf(name), pathOf(name) + kGoodCopy}) {
        auto bytes = Disk::read(path);
        if (bytes && isSound(*bytes)) {
            write(name, *bytes); // Mends whichever twin differs.
            return bytes;
        }
        if (bytes)
            setAside(path);
    }
    return {};
}

void SaveFolder::setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Finds a free name, so earlier damaged files are kept: "a.damaged", then "a.damaged2", then
    // "a.damaged3".
    for (int number = 2; Disk::isFile(aside); ++number)
        aside = fmt::format("{}.damaged{}", path, number);
    if (disk_.rename(path, aside))
        log::warning("{} is damaged; it is kept as {}", path, aside);
    else
        log::warning("{} is damaged", path);
}

void SaveFolder::write(std::string_view name, std::string bytes) {
    // The disk counts only when nothing is pending. If B is pending over A, writing A again must
    // replace B, though the disk already holds A.
    const bool unchanged = !pending_.contains(name) && Disk::read(pathOf(name)) == bytes &&
                           Disk::read(pathOf(name) + kGoodCopy) == bytes;
    if (!unchanged)
        pending_.insert_or_assign(std::string(name), std::move(bytes));
}

void SaveFolder::endFrame() {
    // The countdown runs only at outermost ends while saving fails. Set to 120, it lets 119 of
    // them pass and commits at the next.
    if (--frameDepth_ == 0 && !(failing_ && --framesToRetry_ > 0))
        flush();
}

void SaveFolder::flush() {
    if (frameDepth_ == 0 && !pending_.empty() && commit(pending_))
        pending_.clear();
}

bool SaveFolder::commitNow(std::string_view name) {
    const auto pending = pending_.find(name);
    if (pending == pending_.end())
        return exists(name);
    // Commits a map of this one file; the rest stay pending for the frame's end.
    if (!commit({*pending}))
        return false;
    pending_.erase(pending);
    return true;
}

bool SaveFolder::commit(const Files& files) {
    if (!opened_)
        return false;
    // An earlier commit that has its record must be finished before its fresh files are written over.
    const bool done = rollForward() && writeRecord(files) && rollForward();
    if (!done && !failing_)
        log::warning("cannot save to {}: {}; trying again", root_, std::strerror(errno));
    failing_ = !done;
    framesToRetry_ = 2 * kStepsPerSecond;
    return done;
}

bool SaveFolder::writeRecord(const Files& files) {
    std::string record;
    std::set<std::string> folders;
    for (const auto& [name, bytes] : files) {
        // For "a.txt" this writes "a.txt.new" and "a.txt.good.new", and the record lists "a.txt"
        // and "a.txt.good". A failure here leaves no record, so the files in place are untouched.
        for (const auto& twin : {name, name + kGoodCopy}) {
            if (!disk_.write(pathOf(twin) + kFresh, bytes))
                return false;
            record += twin + '\n';
        }
        folders.insert(folderOf(pathOf(name)));
    }
    const auto sync = [this](const std::string& folder) { return disk_.syncFolder(folder); };
    // The record comes last and by a rename, so it never names fresh files that are not yet
    // written, nor appears half-written itself.
    return std::ranges::all_of(folders, sync) && disk_.write(pathOf(kRecord) + kFresh, record) &&
           disk_.rename(pathOf(kRecord) + kFresh, pathOf(kRecord)) && sync(root_);
}

bool SaveFolder::rollForward() {
    const auto record = Disk::read(pathOf(kRecord));
    if (!record)
        return true;
    std::istringstream names(*record);
    std::set<std::string> folders;
    for (std::string name; std::getline(names, name);) {
        const std::string path = pathOf(name);
        // A fresh file that is gone was already renamed by an interrupted run, so repeating is
        // harmless. A name with ".." could lead out of the folder.
        if (name.find("..") != name.npos || !Disk::isFile(path + kFresh))
            continue;
        if (!disk_.rename(path + kFresh, path))
            return false;
        folders.insert(folderOf(path));
    }
    const auto sync = [this](const std::string& folder) { return disk_.syncFolder(folder); };
    // The record goes only after the renames are synced; until then a restart can repeat them.
    return std::ranges::all_of(folders, sync) && disk_.remove(pathOf(kRecord)) && sync(root_);
}

} // namespace engine
