// bake: turns the text sources under assets/ into the game's resource package. See assets/README.md.
#include "bake/Borrowed.h"
#include "bake/ContactSheet.h"
#include "bake/Oven.h"
#include "bake/Package.h"
#include "bake/Strip.h"
#include "bake/Text.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <glib.h>

using namespace bake;

namespace {

// BAKE_CACHE wins whenever it is set, even if it is empty; otherwise the folder lies in the user's
// cache directory.
Path cacheFolder() {
    const char* chosen = std::getenv("BAKE_CACHE");
    return chosen ? chosen : Path(g_get_user_cache_dir()) / "petclinic-bake";
}

// Stays quiet when nothing was made or removed. Each call uses the same cache folder, whatever the
// target.
void bakeInto(const Path& folder, const Jobs& jobs) {
    const auto [made, removed] = bakePackage(jobs, folder, cacheFolder());
    if (made + removed > 0)
        fmt::print("Baked {} of {} files into {}, removed {}\n", made, jobs.size(),
                   folder.filename().string(), removed);
}

} // namespace

int main(int argc, char** argv) {
    // The defaults are fixed when the tool is built, so a run without arguments bakes both
    // folders.
    std::string assets = BAKE_ASSETS, package = BAKE_PACKAGE, samples = BAKE_SAMPLES;
    std::vector<std::string> sheet;
    std::vector<Path> strip;
    bool listIcons = false;

    CLI::App app("Bakes Pet Clinic's pictures, sounds and data files.");
    app.add_option("--assets", assets, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--out", package, "The package folder");
    app.add_option("--samples", samples, "The folder of pictures that only the tools and the tests show");
    app.add_option("--sheet", sheet, "SOURCE-OR-PATTERN FILE: write a contact sheet instead")->expected(2);
    app.add_option("--strip", strip, "FILE SHOT...: lay PNG screenshots side by side instead");
    app.add_flag("--icons", listIcons, "List the icons' names instead");
    // This macro returns from main after a parse error or --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        // Only one branch runs, and the first that applies wins: --icons, then --strip, then
        // --sheet, then baking. For --strip the first value is the file to write and the rest are
        // the shots, so "out.png a.png b.png" lays a and b side by side in out.png.
        if (listIcons)
            for (const auto& [name, icon] : icons())
                fmt::print("{}\n", name);
        else if (!strip.empty())
            writeStrip({strip.begin() + 1, strip.end()}, strip.front());
        else if (!sheet.empty())
            writeContactSheet(assets, sheet[0], sheet[1]);
        else {
            // The package comes first; if it throws, the samples are not baked.
            bakeInto(package, packageJobs(assets));
            bakeInto(samples, sampleJobs(assets));
        }
    } catch (const std::exception& error) {
        // A message may hold several lines, and each gets its own prefix.
        for (const std::string_view line : split(error.what(), '\n'))
            fmt::print(stderr, "error: {}\n", line);
        return 1;
    }
}
