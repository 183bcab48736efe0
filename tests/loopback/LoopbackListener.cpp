/*
 * Runs a small HTTP server on a thread of its own and answers GET requests through the given
 * function, after the delay it asks for. A redirect is set last and brings its own status with it.
 */
#include "loopback/LoopbackListener.h"

#include <chrono>
#include <httplib.h>
#include <thread>

namespace engine {

// The thread stands after the server so that it is destroyed, and joined, first.
struct LoopbackListener::Running {
    httplib::Server server;
    std::jthread thread;
};

LoopbackListener::LoopbackListener(Answer answer) : running_(std::make_unique<Running>()) {
    auto& server = running_->server;
    server.Get(".*",
               [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
                   const Reply reply = answer(request.target);
                   std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMilliseconds));
                   response.set_content(reply.body, "text/plain");
                   response.status = reply.status;
                   if (!reply.redirect.empty())
                       response.set_redirect(reply.redirect);
               });
    server.set_keep_alive_max_count(1); // Or stopping would wait for idle connections.
    port_ = server.bind_to_any_port("127.0.0.1");
    running_->thread = std::jthread([&server] { server.listen_after_bind(); });
    // Returns once the server is running, so a request can follow at once.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackListener::~LoopbackListener() {
    // Ends the listening loop, without which the join would wait forever.
    running_->server.stop();
}

} // namespace engine
