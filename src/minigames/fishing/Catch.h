// What can be fished. It lives its own life until it is hooked, hangs on the hook on the way up, and then
// flies into the boat.
#pragma once

#include "minigames/fishing/FishHook.h"

/// What a catch needs to know of the game.
struct Fishery {
    FishHook* hook;
    engine::Point liftPoint; ///< The top of the flight.
    engine::Point boatPoint;
    engine::Callback<int> delivered; ///< Takes the points.
};

class Catch : public engine::Sprite {
public:
    /// Called as it leaves the game, caught or not.
    engine::Callback<> onGone;

protected:
    struct Traits {
        int points;
        float reelSpeed;
        float hangs;      ///< Hook heights below the hook's eye.
        float finalScale; ///< As it drops into the boat.
    };

    Catch(std::string_view picture, const Fishery& fishery, const Traits& traits);

    /// One frame of freedom.
    virtual void live() = 0;
    /// True if it has just been hooked.
    bool bite();
    void leave();
    const FishHook* hook() const { return fishery_.hook; }

private:
    void update(float) override;
    void flyToBoat();

    Fishery fishery_;
    Traits traits_;
    bool hooked_ = false;
};

/// Swims once across the screen. Kinds 1 to 5 are small, 6 to 16 big.
class FishTag : public Catch {
public:
    FishTag(const Fishery& fishery, int kind, float seaLevel);

    /// Turns it into one of the golden fish that are worth extra time.
    void makeSpecial(engine::Callback<engine::Node*> hooked);

private:
    void live() override;

    float speed_; ///< Points a frame to the right.
    engine::Callback<engine::Node*> specialHooked_;
};

/// Appears on the sea bed, opens and closes for a few seconds, and fades away.
class ShellTag : public Catch {
public:
    explicit ShellTag(const Fishery& fishery);

private:
    void live() override;

    int lifetime_; ///< Frames, like the age.
    int age_ = 0;
};
