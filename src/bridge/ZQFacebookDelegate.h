// Hears how a request of `ZQFacebook` ended.
#pragma once

#include "engine/core/Weak.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One friend, read from a Java object with the fields `bInstalled`, `uid` and `devices`.
struct ZQFBFriend {
    bool installed = false;
    std::string uid;
    std::string devices;
};

// Being tracked lets `ZQFacebook` hold the delegate weakly, so one that is destroyed before its
// answer comes is skipped. The calls come from tasks posted to the main thread.
class ZQFacebookDelegate : public virtual engine::Tracked {
public:
    virtual void shareScoreDidFinish() = 0;
    virtual void shareScoreDidFail() = 0;
    virtual void sharePictureDidFinish() = 0;
    virtual void sharePictureDidFail() = 0;
    virtual void shareAppLinkDidFinish() = 0;
    virtual void shareAppLinkDidFail() = 0;
    // The list may be shorter than Java's, because reading stops at the first unreadable friend.
    virtual void getFriendsDidFinish(const std::vector<ZQFBFriend>& friends) = 0;
    virtual void getFriendsDidFail(const std::string& message) = 0;
    virtual void sendRequestDidFinish(const std::string& result) = 0;
    virtual void sendRequestDidFail(const std::string& error) = 0;
    /// The account as the Java side describes it.
    virtual void loginDidFinish(const std::array<std::string, 5>& texts, std::int64_t number) = 0;
    virtual void loginDidFail(const std::string& message) = 0;
};
