// What the Java side knows about the device and the app, and the remote notifications that it passes on.
#pragma once

#include "bridge/JavaCalls.h"
#include "engine/core/Object.h"

#include <map>
#include <optional>

/// The payload of the notice that a remote notification has arrived.
struct RemoteNotification : engine::Object {
    static constexpr std::string_view kNotice = "ZQAPPLICATION_NOTIFICATION";
    static constexpr std::string_view kContent = "ZQAPPLICATION_NOTIFICATION_CONTENT";
    static constexpr std::string_view kKey = "ZQAPPLICATION_NOTIFICATION_KEY";

    std::map<std::string_view, std::string> entries;
};

struct ZQApplication {
    static std::string getCountryCode() { return currentCountryCodeJNI(); }
    /// As in ISO 639-1: "en", "zh", "ja".
    static std::string getLanguageCode() { return currentLanguageCodeJNI(); }
    static std::string getDeviceID() { return getDeviceIDJNI(); }
    static std::string getDeviceMac() { return getDeviceMacJNI(); }
    static std::string getDeviceName() { return getDeviceNameJNI(); }
    static std::string getAppID() { return getAppIDJNI(); }
    static std::string getAppVersion() { return getAppVersionJNI(); }

    static void openURL(std::string_view url) { openURLJNI(url); }
    /// The room that a text needs within the limits: its width in the upper half, its height in the lower.
    static std::int64_t boundsOfTexts(std::string_view text, std::string_view font, float fontSize,
                                      float maxWidth, float maxHeight) {
        return boundsOfTextsJNI(text, font, fontSize, static_cast<int>(maxWidth),
                                static_cast<int>(maxHeight));
    }

    static void didRegisterForRemoteNotificationsWithDeviceToken(std::string_view /*token*/) {}
    /// Posts a `RemoteNotification`, unless there is no content.
    static void didReceiveRemoteNotification(const std::optional<std::string>& content,
                                             const std::optional<std::string>& key);
};
