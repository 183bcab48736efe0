// Facebook through the Java side. Results go to the delegate of the latest request.
#pragma once

#include "bridge/JavaCalls.h"
#include "bridge/ZQFacebookDelegate.h"
#include "engine/core/Object.h"

/// The payload of the notice that a friend's request has arrived.
struct FacebookRequest : engine::Object {
    static constexpr std::string_view kNotice = "ZQFACEBOOK_NOTIFICATION_REQUEST";

    explicit FacebookRequest(std::string_view data) : data(data) {}
    std::string data;
};

struct ZQFacebook {
    static inline engine::Weak<ZQFacebookDelegate> delegateFacebook;

    static bool isSessionOpen() { return isSessionOpenFBJNI(); }
    static void login(ZQFacebookDelegate* delegate);
    static void logout() { logoutFBJNI(); }

    static void getFriends(ZQFacebookDelegate* delegate);
    static void sendRequest(const std::array<std::string_view, 5>& texts, ZQFacebookDelegate* delegate);
    static void shareScore(int score, ZQFacebookDelegate* delegate);
    static void shareAppLink(std::string_view link, std::string_view caption, ZQFacebookDelegate* delegate);
    static void sharePicture(std::string_view file, std::string_view caption, ZQFacebookDelegate* delegate);

    /// Posts a `FacebookRequest`, unless the data is empty.
    static void handleRequestData(std::string_view data);
};
