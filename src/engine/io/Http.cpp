#include "engine/io/Http.h"

#include "engine/core/Immortal.h"

#include <algorithm>
#include <curl/curl.h>

namespace engine {
namespace {

constexpr std::size_t kMaxBody = 1 << 20;

std::size_t receive(char* data, std::size_t, std::size_t size, void* into) {
    auto& body = *static_cast<std::string*>(into);
    if (body.size() + size > kMaxBody)
        return 0;
    body.append(data, size);
    return size;
}

} // namespace

struct Http::Transfer {
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    Callback<const HttpResponse&> reply;
    std::string body;
};

Http& http() {
    return immortal<Http>();
}

Http::Http() = default;

Http::~Http() {
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

bool Http::isBusy() const {
    return !transfers_.empty();
}

void Http::get(const std::string& url, Callback<const HttpResponse&> reply) {
    Transfer& transfer = transfers_.emplace_back();
    transfer.reply = std::move(reply);
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_ * 1000));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // Or giving up would wait for a stuck name look-up.
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.body);
    if (!multi_)
        multi_ = curl_multi_init();
    curl_multi_add_handle(multi_, handle);
}

void Http::poll() {
    if (!isBusy())
        return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        CURL* handle = message->easy_handle;
        const auto transfer =
            std::ranges::find(transfers_, handle, [](const Transfer& t) { return t.handle.get(); });
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{message->data.result == CURLE_OK, static_cast<int>(status)};
        if (response.succeeded)
            response.body = std::move(transfer->body);
        else
            response.error = curl_easy_strerror(message->data.result);

        const auto reply = transfer->reply;
        curl_multi_remove_handle(multi_, handle);
        transfers_.erase(transfer);
        reply(response);
    }
}

std::string Http::escape(std::string_view text) {
    const std::string terminated(text);
    const std::unique_ptr<char, void (*)(void*)> escaped(curl_easy_escape(nullptr, terminated.c_str(), 0),
                                                         curl_free);
    return escaped ? escaped.get() : "";
}

} // namespace engine
