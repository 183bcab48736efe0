// A real HTTP server on this machine, which answers from a table and notes what it was asked.
#pragma once

#include "engine/io/Http.h"

#include "loopback/LoopbackListener.h"
#include "support/ScopedEnvironment.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class LoopbackServer {
public:
    using Reply = LoopbackListener::Reply;

    const std::string& url() const { return url_; }
    /// Any other path gets 404.
    void serve(const std::string& path, Reply reply) {
        const std::scoped_lock lock(mutex_);
        replies_[path] = std::move(reply);
    }
    std::vector<std::string> takeRequests() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(requests_, {});
    }

    /// Polls until no request is under way. No game time passes.
    static void finishRequests() {
        for (; http().isBusy(); http().poll())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    Reply note(const std::string& path) {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(path);
        return replies_.contains(path) ? replies_[path] : Reply{.status = 404};
    }

    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    ScopedEnvironment environment_{{"no_proxy", "*"}};
    LoopbackListener listener_{[this](const std::string& target) { return note(target); }};
    std::string url_ = "http://127.0.0.1:" + std::to_string(listener_.port());
};

} // namespace engine
