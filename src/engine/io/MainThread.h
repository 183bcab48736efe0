// Hands work from any thread to the game's. The director runs it in the next step.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThread {
public:
    void post(std::function<void()> work);
    void drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

MainThread& mainThread();

} // namespace engine
