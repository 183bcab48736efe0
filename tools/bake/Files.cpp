/*
 * Reads and writes whole files as raw bytes, lists folders in a fixed order and wraps known bytes
 * in a job whose recipe is their digest.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <glib.h>
#include <sstream>

namespace bake {

std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    // Flushing makes a full disk show here; left to the destructor, the failure would go
    // unnoticed.
    if (!(out << bytes << std::flush))
        throw Error("cannot write " + file.string());
}

std::vector<Path> filesUnder(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    // A folder that does not exist counts as empty, not as a mistake.
    if (!is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    // The file system lists entries in no fixed order.
    std::ranges::sort(files);
    return files;
}

std::string digest(std::string_view bytes) {
    // GLib allocates the text, so g_free must release it, after the return has copied it.
    const std::unique_ptr<gchar, decltype(&g_free)> sum(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()),
                                    bytes.size()),
        g_free);
    return sum.get();
}

Job plainJob(std::string output, std::string origin, std::string bytes) {
    // Must come before the bytes are moved into the closure.
    std::string recipe = digest(bytes);
    return {std::move(output), std::move(origin), std::move(recipe),
            [bytes = std::move(bytes)](const Path& file) { writeFile(file, bytes); }};
}

} // namespace bake
