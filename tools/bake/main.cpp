// bake: turns the text sources under assets/ into the game's resource package. See assets/README.md.
#include "bake/Borrowed.h"
#include "bake/ContactSheet.h"
#include "bake/Oven.h"
#include "bake/Package.h"
#include "bake/Text.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <glib.h>

using namespace bake;

namespace {

Path cacheFolder() {
    const char* chosen = std::getenv("BAKE_CACHE");
    return chosen ? chosen : Path(g_get_user_cache_dir()) / "petclinic-bake";
}

void bakeAll(const Path& assets, const Path& package) {
    const Jobs jobs = packageJobs(assets);
    const auto [made, removed] = bakePackage(jobs, package, cacheFolder());
    if (made + removed > 0)
        fmt::print("Baked {} of {} files, removed {}\n", made, jobs.size(), removed);
}

} // namespace

int main(int argc, char** argv) {
    std::string assets = BAKE_ASSETS, package = BAKE_PACKAGE;
    std::vector<std::string> sheet;
    bool listIcons = false;

    CLI::App app("Bakes Pet Clinic's pictures, sounds and data files.");
    app.add_option("--assets", assets, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--out", package, "The package folder");
    app.add_option("--sheet", sheet, "SOURCE-OR-PATTERN FILE: write a contact sheet instead")->expected(2);
    app.add_flag("--icons", listIcons, "List the icons' names instead");
    CLI11_PARSE(app, argc, argv);

    try {
        if (listIcons)
            for (const auto& [name, icon] : icons())
                fmt::print("{}\n", name);
        else if (!sheet.empty())
            writeContactSheet(assets, sheet[0], sheet[1]);
        else
            bakeAll(assets, package);
    } catch (const std::exception& error) {
        for (const std::string_view line : split(error.what(), '\n'))
            fmt::print(stderr, "error: {}\n", line);
        return 1;
    }
}
