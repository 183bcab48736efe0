// The HTTP side of LoopbackServer. The HTTP library's requests hold containers, which the sanitizers' checked
// containers lay out otherwise than the library was built with; so only this file sees the library, it is
// built as the library was, and nothing but strings, numbers and functions cross here.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class LoopbackListener {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string redirect;
        int delayMilliseconds = 0;
    };
    /// Called on the listener's thread with each request's target.
    using Answer = std::function<Reply(const std::string& target)>;

    /// Listens on a free port of 127.0.0.1 until it is destroyed.
    explicit LoopbackListener(Answer answer);
    ~LoopbackListener();

    int port() const { return port_; }

private:
    struct Running;
    std::unique_ptr<Running> running_;
    int port_ = 0;
};

} // namespace engine
