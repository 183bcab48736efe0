// The few file operations that saving is made of. Each answers false when it fails, with the reason in errno.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Disk {
public:
    static std::optional<std::string> read(const std::string& path);
    static bool isFile(const std::string& path);

    /// Makes the folders on the way, and waits until the bytes are on the disk.
    bool write(const std::string& path, std::string_view bytes);
    bool rename(const std::string& from, const std::string& to);
    /// A file that is not there counts as removed.
    bool remove(const std::string& path);
    /// Waits until the folder's list of names is on the disk.
    bool syncFolder(const std::string& path);

    /// Without waiting for the disk, saving survives the death of the process but not a power cut.
    void setDurable(bool durable) { durable_ = durable; }
    /// Asked before every operation that changes something; false makes it fail. For trying out faults.
    void setGate(std::function<bool()> gate) { gate_ = std::move(gate); }

private:
    bool mayProceed() const;

    bool durable_ = true;
    std::function<bool()> gate_;
};

} // namespace engine
