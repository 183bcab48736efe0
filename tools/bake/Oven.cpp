/*
 * Brings a package folder in line with its jobs while making as little as possible. Each job's key
 * is compared with the one in a ledger kept beside the package; jobs that differ are copied from
 * the cache or made, in parallel. Outputs in the ledger that no job claims any more are removed.
 */
#include "bake/Oven.h"

#include "bake/Files.h"
#include "bake/Parallel.h"
#include "bake/Text.h"

#include <fmt/core.h>
#include <map>
#include <unistd.h>

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Raise it when the baker starts to make different bytes from the same recipe.
constexpr int kRevision = 1;

/// The key of each output's recipe; an empty key while the file is not finished.
using Ledger = std::map<std::string, std::string>;

Ledger readLedger(const Path& file) {
    Ledger ledger;
    const std::string text = exists(file) ? readFile(file) : "";
    for (const std::string_view line : split(text, '\n'))
        if (const auto cells = split(line, '\t'); cells.size() == 2)
            ledger.emplace(cells[0], cells[1]);
    return ledger;
}

void writeLedger(const Path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [output, key] : ledger)
        text += output + '\t' + key + '\n';
    writeFile(file, text);
}

void checkOutputs(const Jobs& jobs) {
    std::map<Path, std::string_view> origins;
    for (const Job& job : jobs) {
        // Normalised first, so that "a/../b" and "b" count as one output and "a/../../b" shows its
        // leading "..".
        const Path output = Path(job.output).lexically_normal();
        if (output.empty() || output.is_absolute() || *output.begin() == "..")
            throw Error(fmt::format("{}: \"{}\" is outside the package", job.origin, job.output));
        if (const auto [first, fresh] = origins.emplace(output, job.origin); !fresh)
            throw Error(fmt::format("{}: {} is also made by {}", job.origin, job.output, first->second));
    }
}

/// The cache only saves time, so trouble with it is ignored. Others may be reading it: files appear whole.
void keep(const Path& file, const Path& cached) {
    std::error_code trouble;
    // The thread's id keeps two writers of one key apart, and the rename then puts the finished
    // file in place in one step.
    const Path partial = fmt::format("{}.{}", cached.string(), gettid());
    fs::create_directories(cached.parent_path(), trouble);
    if (fs::copy_file(file, partial, fs::copy_options::overwrite_existing, trouble))
        fs::rename(partial, cached, trouble);
}

void make(const Job& job, const Path& file, const Path& cached) {
    try {
        fs::create_directories(file.parent_path());
        std::error_code missing;
        // With an error code, a miss does not throw but falls through to the job; so does the
        // empty path that stands for no cache.
        if (fs::copy_file(cached, file, fs::copy_options::overwrite_existing, missing))
            return;
        job.write(file);
        if (!cached.empty())
            keep(file, cached);
    } catch (const std::exception& error) {
        throw Error(fmt::format("{}: {}: {}", job.origin, job.output, error.what()));
    }
}

} // namespace

Tally bakePackage(const Jobs& jobs, const Path& package, const Path& cache) {
    checkOutputs(jobs);
    fs::create_directories(package);
    // Needs the folder to exist. It also drops a trailing slash, so "out/" gives out.ledger beside
    // the folder, not a file inside it.
    const Path ledgerFile = fs::canonical(package) += ".ledger";
    Ledger before = readLedger(ledgerFile), ledger;

    std::vector<std::pair<const Job*, std::string>> due;
    for (const Job& job : jobs) {
        const auto kind = Path(job.output).extension().string();
        // The cache is looked up by key alone, so the extension keeps two formats of one recipe
        // apart.
        const std::string key = digest(fmt::format("{}{} {}", kRevision, kind, job.recipe));
        // For a new output the lookup adds an empty key, which matches no digest; the erase below
        // takes it out again, leaving only orphans.
        const bool fresh = before[job.output] == key && exists(package / job.output);
        ledger[job.output] = fresh ? key : "";
        before.erase(job.output);
        if (!fresh)
            due.emplace_back(&job, key);
    }
    for (const auto& [orphan, key] : before)
        fs::remove(package / orphan);

    // Due outputs have empty keys at this point, so if the run is cut short they are made again
    // next time.
    writeLedger(ledgerFile, ledger);
    try {
        inParallel(due.size(), [&](size_t i) {
            const auto& [job, key] = due[i];
            make(*job, package / job->output, cache.empty() ? cache : cache / key);
            // Every output already has its entry and checkOutputs() has ruled out duplicates, so
            // each thread assigns to a different string and the map itself does not change.
            ledger.at(job->output) = key;
        });
    } catch (const Error&) {
        writeLedger(ledgerFile, ledger); // What did succeed need not be made again.
        throw;
    }
    writeLedger(ledgerFile, ledger);
    return {due.size(), before.size()};
}

} // namespace bake
