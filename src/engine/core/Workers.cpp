#include "engine/core/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <queue>
#include <sched.h>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// One core is the main thread's; more than this many threads gain nothing on a frame's few pictures.
constexpr int kMostThreads = 7;

int usableCores() {
    cpu_set_t cores;
    return sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

class Workers {
public:
    Workers() {
        const int count = std::clamp(usableCores() - 1, 1, kMostThreads);
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([this] { work(); });
    }

    /// Finishes the jobs that have begun, before what they use is destroyed.
    ~Workers() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& thread : threads_)
            thread.join();
    }

    void add(double weight, std::function<void()> work) {
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push({weight, ++added_, std::move(work)});
        }
        wake_.notify_one();
    }

private:
    struct Job {
        double weight;
        long order;
        std::function<void()> work;

        /// The heaviest first, and among equals the first added.
        bool operator<(const Job& other) const {
            return weight != other.weight ? weight < other.weight : order > other.order;
        }
    };

    void work() {
        for (std::unique_lock lock(mutex_);;) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            auto job = jobs_.top().work;
            jobs_.pop();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::priority_queue<Job> jobs_;
    long added_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace

void runInBackground(double weight, std::function<void()> work) {
    static Workers workers;
    workers.add(weight, std::move(work));
}

} // namespace engine
