#include "engine/io/Disk.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openFile(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

} // namespace

std::optional<std::string> Disk::read(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const File file = error ? File{nullptr, std::fclose} : openFile(path, "rbe");
    if (!file)
        return {};
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, file.get()) != size)
        return {};
    return bytes;
}

bool Disk::isFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool Disk::mayProceed() const {
    errno = EIO;
    return !gate_ || gate_();
}

bool Disk::write(const std::string& path, std::string_view bytes) {
    std::error_code ignored; // Opening the file tells.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const File file = openFile(path, "wbe");
    return file && mayProceed() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0 && (!durable_ || fdatasync(fileno(file.get())) == 0);
}

bool Disk::rename(const std::string& from, const std::string& to) {
    return mayProceed() && std::rename(from.c_str(), to.c_str()) == 0;
}

bool Disk::remove(const std::string& path) {
    return mayProceed() && (unlink(path.c_str()) == 0 || errno == ENOENT);
}

bool Disk::syncFolder(const std::string& path) {
    const File folder = openFile(path, "re");
    return mayProceed() && folder && (!durable_ || fsync(fileno(folder.get())) == 0);
}

} // namespace engine
