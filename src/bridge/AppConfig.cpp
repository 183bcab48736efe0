/*
 * Keeps the ad settings up to date through a chain of timed requests. `doGetConfig` builds the two
 * addresses and `refreshConfig` schedules `doGet`, which asks for the version file; the reply
 * decides whether the configuration is fetched too. One that parses is applied and stored for the
 * next start. The host must be set before `doGetConfig`, which otherwise returns without building
 * any address.
 */
#include "bridge/AppConfig.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/Http.h"
#include "engine/io/Resources.h"
#include "engine/io/Store.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <rapidjson/document.h>

using namespace engine;

namespace {

constexpr std::string_view kConfigKey = "APP_CONFIG_KEY_RESULT_CACHE";
constexpr std::string_view kVersionKey = "CONFIG_KEY_VER_CACHE";
constexpr std::string_view kPackagedFile = "config.json";
constexpr std::string_view kGetTimer = "doGet";

constexpr std::int64_t kSecondsBetweenRefreshes = 45;
constexpr int kRequestsPerRefresh = 3;
constexpr int kMinBannerShowTime = 2;

/// Null if it does not parse. However deeply the server nests it, the stack does not grow.
rapidjson::Document parse(std::string_view json) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    return document;
}

/// Null if `object` is not one, or lacks the key.
const rapidjson::Value& member(const rapidjson::Value& object, const char* key) {
    // Static, because a reference to it is returned. A shared null also lets lookups be chained:
    // without `ads`, every setting looked up in it is null, and `take` leaves it as it was.
    static const rapidjson::Value null;
    return object.IsObject() && object.HasMember(key) ? object[key] : null;
}

void take(const rapidjson::Value& value, std::atomic<bool>& setting) {
    if (value.IsBool())
        setting = value.GetBool();
}

void take(const rapidjson::Value& value, std::atomic<float>& setting) {
    // Whole numbers count as well, so a rate written as 1 is taken like 1.0.
    if (value.IsNumber())
        setting = static_cast<float>(value.GetDouble());
}

/// The body of a good reply; otherwise empty.
std::string_view getResponseResult(const HttpResponse& response) {
    // The view points into the response, so it must be used before the callback returns.
    if (response.succeeded && response.status == 200)
        return response.body;
    log::info("error buffer: {}",
              response.succeeded ? fmt::format("status {}", response.status) : response.error);
    return "";
}

} // namespace

AppConfig* AppConfig::getInstance() {
    return &service<AppConfig>();
}

AppConfig::AppConfig() : cachedVersion_(store().getString(kVersionKey)) {
    initConfig(getDefaultConfig());
}

std::string AppConfig::getDefaultConfig() {
    // A cached configuration wins over the packaged one. With neither, the text is empty,
    // `initConfig` refuses it and the defaults in the class stand.
    const std::string cached = store().getString(kConfigKey);
    return cached.empty() && resources::exists(kPackagedFile) ? resources::read(kPackagedFile).value_or("")
                                                              : cached;
}

bool AppConfig::initConfig(std::string_view json) {
    const rapidjson::Document document = parse(json);
    if (!document.IsObject())
        return false;
    const auto& ads = member(document, "ads");
    take(member(ads, "stickee"), isStickee_);
    take(member(ads, "friendGame"), isFriendGame_);
    take(member(ads, "friendGameRate"), friendGameRate_);
    take(member(ads, "moreGame"), isMoreGame_);
    take(member(ads, "ratingPage"), isRatingPage_);
    take(member(ads, "showCBRateMiniGame"), showCBRateMiniGame_);
    take(member(ads, "showCBRateGame"), showCBRateGame_);
    if (const auto& time = member(ads, "HBannerShowTime"); time.IsInt())
        bannerShowTime_ = std::max(time.GetInt(), kMinBannerShowTime);
    return true;
}

void AppConfig::setHost(std::string_view host) {
    // Drops trailing slashes, since the address adds its own: for "games//" the last other
    // character is at 4, so 5 are kept. With only slashes, npos + 1 wraps to 0 and the host is
    // empty.
    host_ = host.substr(0, host.find_last_not_of('/') + 1);
}

void AppConfig::doGetConfig(std::string_view version, float repeatTime) {
    repeatTime_ = repeatTime;
    if (host_.empty())
        return;
    const std::string stem = fmt::format("{}/tarskres/projconfig/dizidezav/{}/config/{}", host_,
                                         PETCLINIC_STORE, Http::escape(version));
    uri_ = stem + ".json";
    verUri_ = stem + ".ver.json";
    refreshConfig();
}

void AppConfig::refreshConfig() {
    if (verUri_.empty())
        return;
    // Each refresh starts with a fresh allowance of three requests.
    requestCount_ = 0;
    // A clock that was set back must not hold up the refresh until it has caught up.
    const std::int64_t passed = std::max<std::int64_t>(wallclock::now() - lastRequestTime_, 0);
    // After 10 seconds it waits the remaining 35; after 46 it waits 1. Before the first request
    // the last time is 0, so the first wait is 1 second.
    scheduleGet(passed > kSecondsBetweenRefreshes ? 1
                                                  : static_cast<float>(kSecondsBetweenRefreshes - passed));
}

void AppConfig::scheduleGet(float seconds) {
    // Replaces a try that is still waiting, so a refresh and a retry never both run. `seconds` is
    // captured only for the log.
    scheduler().unschedule(this, kGetTimer);
    scheduler().scheduleOnce(kGetTimer, seconds, {this, [this, seconds] { doGet(seconds); }});
}

void AppConfig::doGet(float waited) {
    // Ends the retries of a failing server until the next refresh resets the count.
    if (requestCount_ >= kRequestsPerRefresh)
        return;
    ++requestCount_;
    log::info("http request network data: {:.2f}\nurl=>{}\nnum=>{}", waited, verUri_, requestCount_);
    // Noted when the request is sent, so failed requests also hold back the next refresh.
    lastRequestTime_ = wallclock::now();
    http().get(verUri_, {this, &AppConfig::httpVerCallback});
}

void AppConfig::httpVerCallback(const HttpResponse& response) {
    const rapidjson::Document document = parse(getResponseResult(response));
    if (const auto& version = member(document, "ver"); version.IsString())
        onlineVersion_ = version.GetString();
    log::info("线上配置版本: {}, 本地配置版本: {}", onlineVersion_, cachedVersion_); // Online, and cached.
    // A failed version request keeps the version heard earlier; if that is the cached one, nothing
    // is fetched. If none was ever heard, the configuration is fetched anyway.
    if (onlineVersion_.empty() || onlineVersion_ != cachedVersion_)
        requestConfig();
}

void AppConfig::requestConfig() {
    log::info("http request network data:\nurl=>{}\nversion=>{}", uri_, onlineVersion_);
    http().get(uri_, {this, &AppConfig::httpConfigCallback});
}

void AppConfig::httpConfigCallback(const HttpResponse& response) {
    const std::string_view body = getResponseResult(response);
    if (!initConfig(body)) {
        // A retry goes back to `doGet`, so it asks for the version again and uses up one of the
        // three requests.
        if (repeatTime_ > 0)
            scheduleGet(repeatTime_);
        return;
    }
    if (!onlineVersion_.empty()) {
        // Moved on only once the configuration has parsed. After a failed fetch the old version
        // stays, still differs from the online one, and the next check fetches again.
        cachedVersion_ = onlineVersion_;
        store().setString(kVersionKey, cachedVersion_);
    }
    store().setString(kConfigKey, body);
    store().flush();
}
