// The ad settings that can change without a release. They start as the last configuration that was fetched,
// or the packaged one. A refresh asks the server for a small version file, and fetches the configuration only
// if that version is not the cached one.
#pragma once

#include "engine/core/Weak.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}

class AppConfig : public engine::Tracked {
public:
    static AppConfig* getInstance();
    AppConfig();

    // The Java side may read the settings from any thread.

    bool getIsStickee() const { return isStickee_; }
    void setIsStickee(bool allowed) { isStickee_ = allowed; }
    bool getIsFriendGame() const { return isFriendGame_; }
    void setIsFriendGame(bool allowed) { isFriendGame_ = allowed; }
    float getFriendGameRate() const { return friendGameRate_; }
    void setFriendGameRate(float rate) { friendGameRate_ = rate; }
    bool getIsMoreGame() const { return isMoreGame_; }
    void setIsMoreGame(bool allowed) { isMoreGame_ = allowed; }
    bool getIsRatingPage() const { return isRatingPage_; }
    void setIsRatingPage(bool allowed) { isRatingPage_ = allowed; }
    /// How often an interstitial may show in the mini games, and in the rest of the game.
    float getShowCBRateMiniGame() const { return showCBRateMiniGame_; }
    void setShowCBRateMiniGame(float rate) { showCBRateMiniGame_ = rate; }
    float getShowCBRateGame() const { return showCBRateGame_; }
    void setShowCBRateGame(float rate) { showCBRateGame_ = rate; }
    int getHBannerShowTime() const { return bannerShowTime_; }
    void setHBannerShowTime(int time) { bannerShowTime_ = time; }

    /// Takes the settings that the JSON has, if they are of the right type. False if it is not an object.
    bool initConfig(std::string_view json);

    /// The server, such as "http://example.org". Until there is one, nothing is ever requested.
    void setHost(std::string_view host);
    const std::string& getURI() const { return uri_; }
    void setURI(std::string uri) { uri_ = std::move(uri); }
    const std::string& getVerURI() const { return verUri_; }
    void setVerURI(std::string uri) { verUri_ = std::move(uri); }
    /// Seconds from a failed fetch to the next try; 0 for no second try.
    float getRepateTime() const { return repeatTime_; }
    void setRepateTime(float seconds) { repeatTime_ = seconds; }

    /// Refreshes from the files of this version of the app.
    void doGetConfig(std::string_view version) { doGetConfig(version, repeatTime_); }
    void doGetConfig(std::string_view version, float repeatTime);
    void doGetConfig() { refreshConfig(); }
    void refreshConfig();

private:
    static std::string getDefaultConfig();

    void scheduleGet(float seconds);
    void doGet(float waited);
    void httpVerCallback(const engine::HttpResponse& response);
    void requestConfig();
    void httpConfigCallback(const engine::HttpResponse& response);

    std::atomic<bool> isStickee_ = false;
    std::atomic<bool> isFriendGame_ = false;
    std::atomic<float> friendGameRate_ = 0.7f;
    std::atomic<bool> isMoreGame_ = false;
    std::atomic<bool> isRatingPage_ = false;
    std::atomic<float> showCBRateMiniGame_ = 0.5f;
    std::atomic<float> showCBRateGame_ = 1;
    std::atomic<int> bannerShowTime_ = 2;

    std::string host_;
    std::string uri_;
    std::string verUri_;
    float repeatTime_ = 45;
    std::int64_t lastRequestTime_ = 0;
    int requestCount_ = 0;
    std::string onlineVersion_;
    std::string cachedVersion_;
};
