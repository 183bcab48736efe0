// A few threads for work that the main thread will wait for, such as decoding the pictures of a frame.
#pragma once

#include <functional>
#include <future>
#include <memory>

namespace engine {

/// Runs `work` on a background thread, the heaviest waiting work first, so that a frame that waits for
/// several results is ready about when the heaviest is.
void runInBackground(double weight, std::function<void()> work);

/// The same, with the result to wait for. Work that nobody waits for any more still runs.
template <class Work>
auto inBackground(double weight, Work work) -> std::future<decltype(work())> {
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    runInBackground(weight, [task] { (*task)(); });
    return result;
}

} // namespace engine
