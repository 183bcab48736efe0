// HTTP GET that never blocks a frame. It speaks http and https alone, and refuses a body over 1 MiB.
#pragma once

#include "engine/core/Callback.h"

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpResponse {
    bool succeeded = false; ///< A whole reply came, whatever its status.
    int status = 0;
    std::string body;
    std::string error;
};

class Http {
public:
    Http();
    ~Http();

    /// The reply comes in a later `poll`.
    void get(const std::string& url, Callback<const HttpResponse&> reply);
    /// The director calls this every step.
    void poll();
    bool isBusy() const;

    /// How long a request may take in all; 10 s unless set.
    void setTimeout(double seconds) { timeout_ = seconds; }

    /// Percent-encodes one segment of a URL.
    static std::string escape(std::string_view text);

private:
    struct Transfer;

    void* multi_ = nullptr; ///< Made for the first request.
    std::list<Transfer> transfers_;
    std::vector<Callback<const HttpResponse&>> unsent_; ///< Refused for want of the library.
    double timeout_ = 10;
};

Http& http();

} // namespace engine
