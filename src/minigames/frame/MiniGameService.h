// What the mini games' pages share: which game is played, what it won, and target mode with its table of
// levels.
#pragma once

#include "engine/scene/Scene.h"
#include "minigames/frame/MiniGamePropInfo.h"
#include "state/Saved.h"
#include "state/Singleton.h"

/// The game and the target of one stop on the map.
struct MiniGameLevelData {
    int level = 0;
    int gameId = 0;
    int target = 0;
};

class MiniGameService : public vx::Singleton<MiniGameService> {
public:
    static int getIntegerForKey(std::string_view key, int fallback) { return Saved(key, fallback).get(); }
    static bool getBoolForKey(std::string_view key, bool fallback) { return Saved(key, fallback).get(); }
    static float getFloatForKey(std::string_view key, float fallback) { return Saved(key, fallback).get(); }
    static void setIntegerForKey(std::string_view key, int value) { Saved<int>(key).set(value); }
    static void setBoolForKey(std::string_view key, bool value) { Saved<bool>(key).set(value); }
    static void setFloatForKey(std::string_view key, float value) { Saved<float>(key).set(value); }

    /// Null for an id without a game.
    static engine::Scene* createGameScene(int id);

    /// The game being shown or played.
    int getGlobleGameId() const { return gameId_; }
    void setGlobleGameId(int id) { gameId_ = id; }
    /// The money that the last game won, until the selection page has counted it up.
    int getGetCoin() const { return coinsGot_; }
    void setGetCoin(int money) { coinsGot_ = money; }

    /// While there is one, games run in target mode.
    engine::Ref<MiniGamePropInfo> propInfo;

    int getTargetScore() const { return targetScore_; }
    void setTargetScore(int score) { targetScore_ = score; }
    bool targetModeAndReachTheGoal(int score) { return reachedTarget_ = propInfo && score >= targetScore_; }
    /// The last answer of `targetModeAndReachTheGoal`.
    bool getReachTarger() const { return reachedTarget_; }
    void setReachTarger(bool reached) { reachedTarget_ = reached; }

    // Levels beyond the table repeat its second half. An unknown level gives 0.

    const std::vector<MiniGameLevelData>& getMiniLevelInfo();
    int getMiniGameIdByLevel(int level) { return findLevel(level).gameId; }
    int getMiniGameTargetByLevel(int level) { return findLevel(level).target; }
    int getLastLevel(int level);

private:
    MiniGameLevelData findLevel(int level);

    int gameId_ = 0;
    int coinsGot_ = 0;
    int targetScore_ = 0;
    bool reachedTarget_ = false;
    std::vector<MiniGameLevelData> levels_;
};
