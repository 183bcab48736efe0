// A real HTTP server on this machine, which answers from a table and notes what it was asked.
#pragma once

#include "engine/io/Http.h"

#include "support/ScopedEnvironment.h"

#include <httplib.h>
#include <utility>

namespace engine {

class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string redirect;
        int delayMilliseconds = 0;
    };

    LoopbackServer() {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const Reply reply = note(request.target);
            std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMilliseconds));
            response.set_content(reply.body, "text/plain");
            response.status = reply.status;
            if (!reply.redirect.empty())
                response.set_redirect(reply.redirect);
        });
        server_.set_keep_alive_max_count(1); // Or stopping would wait for idle connections.
        url_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~LoopbackServer() { server_.stop(); }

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
    std::string url_;
    ScopedEnvironment environment_{{"no_proxy", "*"}};
    httplib::Server server_;
    std::jthread thread_;
};

} // namespace engine
