/*
 * Turns a remote notification into a notice whose payload has a key entry only if a key came.
 */
#include "bridge/ZQApplication.h"

#include "engine/core/Notices.h"

using namespace engine;

void ZQApplication::didReceiveRemoteNotification(const std::optional<std::string>& content,
                                                 const std::optional<std::string>& key) {
    // Only absent content stops the notice; an empty string is still posted.
    if (!content)
        return;
    auto* notification = make<RemoteNotification>();
    notification->entries[RemoteNotification::kContent] = *content;
    if (key)
        notification->entries[RemoteNotification::kKey] = *key;
    notices().post(RemoteNotification::kNotice, notification);
}
