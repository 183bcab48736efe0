/*
 * Runs numbered pieces of work on threads that draw their numbers from one shared counter, so a
 * slow piece holds up only its own thread. Failures are kept by number and thrown together once
 * the threads have ended.
 */
#include "bake/Parallel.h"

#include "bake/Job.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace bake {
namespace {

constexpr size_t kMostMessages = 20;

size_t threadCount() {
    const char* asked = std::getenv("BAKE_JOBS");
    // The core count may be reported as 0, and atoi makes 0 of a text that is no number; either
    // way one thread remains.
    return std::max(1, asked ? std::atoi(asked) : int(std::thread::hardware_concurrency()));
}

void throwAny(std::vector<std::string> failures) {
    std::erase(failures, "");
    if (failures.empty())
        return;
    std::string message = failures.front();
    for (size_t i = 1; i < std::min(failures.size(), kMostMessages); ++i)
        message += '\n' + failures[i];
    throw Error(message);
}

} // namespace

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    // A piece writes only to its own slot, so no lock is needed.
    std::vector<std::string> failures(count);
    std::atomic<size_t> next = 0;
    const auto worker = [&] {
        for (size_t i; (i = next++) < count;) {
            try {
                work(i);
            } catch (const std::exception& error) {
                failures[i] = error.what();
            }
        }
    };
    std::vector<std::jthread> threads;
    while (threads.size() < std::min(count, threadCount()))
        threads.emplace_back(worker);
    // Joins the threads, so nothing writes to `failures` any more when it is moved.
    threads.clear();
    throwAny(std::move(failures));
}

} // namespace bake
