#include "engine/io/MainThread.h"

#include "engine/core/Service.h"

namespace engine {

MainThread& mainThread() {
    return service<MainThread>();
}

void MainThread::post(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(work));
}

void MainThread::drain() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex_);
        due.swap(queue_);
    }
    for (const auto& work : due)
        work();
}

} // namespace engine
