#include "engine/io/Http.h"

#include "engine/core/Immortal.h"
#include "engine/core/LateLibrary.h"
#include "engine/core/Service.h"

#include <algorithm>
#include <curl/curl.h>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kMaxBody = 1 << 20;

/// The HTTP library, with the twenty that it needs, takes some 5 ms to load, and most plays make no request
/// at all. So it is loaded at the first.
struct Curl {
    LateLibrary library{"libcurl.so.4"}; // First, since the functions below are looked up in it.
    decltype(&::curl_easy_init) easyInit = library.find<decltype(easyInit)>("curl_easy_init");
    decltype(&::curl_easy_cleanup) easyCleanup = library.find<decltype(easyCleanup)>("curl_easy_cleanup");
    decltype(&::curl_easy_setopt) easySetopt = library.find<decltype(easySetopt)>("curl_easy_setopt");
    decltype(&::curl_easy_getinfo) easyGetinfo = library.find<decltype(easyGetinfo)>("curl_easy_getinfo");
    decltype(&::curl_easy_strerror) easyStrerror = library.find<decltype(easyStrerror)>("curl_easy_strerror");
    decltype(&::curl_multi_init) multiInit = library.find<decltype(multiInit)>("curl_multi_init");
    decltype(&::curl_multi_cleanup) multiCleanup = library.find<decltype(multiCleanup)>("curl_multi_cleanup");
    decltype(&::curl_multi_add_handle) multiAdd = library.find<decltype(multiAdd)>("curl_multi_add_handle");
    decltype(&::curl_multi_remove_handle) multiRemove =
        library.find<decltype(multiRemove)>("curl_multi_remove_handle");
    decltype(&::curl_multi_perform) multiPerform = library.find<decltype(multiPerform)>("curl_multi_perform");
    decltype(&::curl_multi_info_read) multiInfoRead =
        library.find<decltype(multiInfoRead)>("curl_multi_info_read");
};

/// Null where the library is missing.
const Curl* curl() {
    static const Curl* const loaded = immortal<Curl>().library.complete() ? &immortal<Curl>() : nullptr;
    return loaded;
}

constexpr std::string_view kNoLibrary = "the HTTP library is not installed";

std::size_t receive(char* data, std::size_t, std::size_t size, void* into) {
    auto& body = *static_cast<std::string*>(into);
    if (body.size() + size > kMaxBody)
        return 0;
    body.append(data, size);
    return size;
}

} // namespace

struct Http::Transfer {
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl()->easyInit(), curl()->easyCleanup};
    Callback<const HttpResponse&> reply;
    std::string body;
};

Http& http() {
    return service<Http>();
}

Http::Http() = default;

Http::~Http() {
    transfers_.clear();
    if (multi_)
        curl()->multiCleanup(multi_);
}

bool Http::isBusy() const {
    return !transfers_.empty() || !unsent_.empty();
}

void Http::get(const std::string& url, Callback<const HttpResponse&> reply) {
    if (!curl()) {
        unsent_.push_back(std::move(reply));
        return;
    }
    Transfer& transfer = transfers_.emplace_back();
    transfer.reply = std::move(reply);
    CURL* handle = transfer.handle.get();
    curl()->easySetopt(handle, CURLOPT_URL, url.c_str());
    curl()->easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl()->easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl()->easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl()->easySetopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl()->easySetopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_ * 1000));
    curl()->easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl()->easySetopt(handle, CURLOPT_QUICK_EXIT, 1L); // Or giving up would wait for a stuck name look-up.
    curl()->easySetopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl()->easySetopt(handle, CURLOPT_WRITEDATA, &transfer.body);
    if (!multi_)
        multi_ = curl()->multiInit();
    curl()->multiAdd(multi_, handle);
}

void Http::poll() {
    for (const auto& reply : std::exchange(unsent_, {}))
        reply(HttpResponse{.error = std::string(kNoLibrary)});
    if (transfers_.empty())
        return;
    int count = 0;
    curl()->multiPerform(multi_, &count);
    while (const CURLMsg* message = curl()->multiInfoRead(multi_, &count)) {
        CURL* handle = message->easy_handle;
        const auto transfer =
            std::ranges::find(transfers_, handle, [](const Transfer& t) { return t.handle.get(); });
        long status = 0;
        curl()->easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{message->data.result == CURLE_OK, static_cast<int>(status)};
        if (response.succeeded)
            response.body = std::move(transfer->body);
        else
            response.error = curl()->easyStrerror(message->data.result);

        const auto reply = transfer->reply;
        curl()->multiRemove(multi_, handle);
        transfers_.erase(transfer);
        reply(response);
    }
}

std::string Http::escape(std::string_view text) {
    // Letters, digits and "-._~" stand for themselves in a URL; every other byte is written as %XX.
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        if (plain)
            escaped += c;
        else
            escaped += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
    return escaped;
}

} // namespace engine
