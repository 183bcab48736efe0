// The writable folder. Everything written in one frame lands together or not at all: the files are written
// beside their places, a commit record names them, and they are renamed; the next start finishes a commit
// that has its record. Every file has a twin, its good copy, which takes over when it is damaged or lost.
#pragma once

#include "engine/io/Disk.h"

#include <map>

namespace engine {

class SaveFolder {
public:
    SaveFolder() = default;
    SaveFolder(const SaveFolder&) = delete;
    ~SaveFolder();

    /// False if another game holds the folder. A folder that cannot be written is logged, and play goes on.
    /// Until it is opened, files are kept in memory.
    bool open(std::string_view path);

    // A name is relative to the folder and may have slashes. Reads see the writes that are pending.

    std::string pathOf(std::string_view name) const { return root_ + std::string(name); }
    /// The name of a path inside the folder.
    std::optional<std::string_view> nameOf(std::string_view path) const;
    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    /// The file if `isSound` accepts it, or else its good copy. What it refuses is set aside, never deleted.
    std::optional<std::string> readSound(std::string_view name,
                                         const std::function<bool(std::string_view)>& isSound);
    void write(std::string_view name, std::string bytes);

    /// Frames may nest; the outermost end commits. A commit that fails is tried again two seconds later.
    void beginFrame() { ++frameDepth_; }
    void endFrame();
    /// Commits at once, unless a frame is under way.
    void flush();
    /// Puts one file on the disk now, even inside a frame, so that its path can go to the host.
    bool commitNow(std::string_view name);

    Disk& disk() { return disk_; }

private:
    using Files = std::map<std::string, std::string, std::less<>>;

    bool commit(const Files& files);
    bool writeRecord(const Files& files);
    bool rollForward();
    void setAside(const std::string& path);

    Disk disk_;
    std::string root_ = "/(memory)/";
    bool opened_ = false;
    int lock_ = -1;
    Files pending_;
    int frameDepth_ = 0;
    int framesToRetry_ = 0;
    bool failing_ = false;
};

SaveFolder& saveFolder();

} // namespace engine
