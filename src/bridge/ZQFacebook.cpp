/*
 * Each request first stores its delegate and then calls Java, so that even an immediate answer
 * finds it. All requests share that one slot: a second request started before the first has ended
 * also takes over the first one's answer.
 */
#include "bridge/ZQFacebook.h"

#include "engine/core/Notices.h"

#include <tuple>

using namespace engine;

void ZQFacebook::login(ZQFacebookDelegate* delegate) {
    delegateFacebook = delegate;
    loginFBJNI();
}

void ZQFacebook::getFriends(ZQFacebookDelegate* delegate) {
    delegateFacebook = delegate;
    getFriendsFBJNI();
}

void ZQFacebook::sendRequest(const std::array<std::string_view, 5>& texts, ZQFacebookDelegate* delegate) {
    delegateFacebook = delegate;
    // Spreads the five texts, in array order, over the five parameters of the Java call.
    std::apply(sendRequestFBJNI, texts);
}

void ZQFacebook::shareScore(int score, ZQFacebookDelegate* delegate) {
    delegateFacebook = delegate;
    shareScoreFBJNI(score);
}

void ZQFacebook::shareAppLink(std::string_view link, std::string_view caption, ZQFacebookDelegate* delegate) {
    delegateFacebook = delegate;
    shareAppLinkFBJNI(link, caption);
}

void ZQFacebook::sharePicture(std::string_view file, std::string_view caption, ZQFacebookDelegate* delegate) {
    delegateFacebook = delegate;
    sharePictureFBJNI(file, caption);
}

void ZQFacebook::handleRequestData(std::string_view data) {
    if (!data.empty())
        notices().post(FacebookRequest::kNotice, make<FacebookRequest>(data));
}
