#include "engine/io/Audio.h"
#include "TestPackage.h"
#include "engine/backend/Backend.h"

#include <gmock/gmock.h>
#include <set>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What would be heard: the playings that have started and not been stopped.
class HeardSpeaker : public Speaker {
public:
    std::set<unsigned> playing;
    /// A device knows a channel that has played nothing yet by 0, so it must never be told to stop 0.
    std::vector<unsigned> stopped;

    bool loadMusic(const std::string&) override { return true; }
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void setMusicPaused(bool) override {}
    void setMusicVolume(float) override {}
    bool isMusicPlaying() const override { return false; }

    bool loadEffect(const std::string&) override { return true; }
    void playEffect(const std::string&, bool, unsigned id) override { playing.insert(id); }
    void stopEffect(unsigned id) override {
        stopped.push_back(id);
        playing.erase(id);
    }
    void stopAllEffects() override { playing.clear(); }
    void setEffectsPaused(bool) override {}
    void setEffectsVolume(float) override {}
};

TEST(Sounds, AStoppedLoopGoesQuietAndStoppingNoneStopsNothing) {
    TestPackage package;
    package.write("reel.mp3", "");
    package.write("beep.mp3", "");
    auto owned = std::make_unique<HeardSpeaker>();
    const HeardSpeaker& speaker = *owned;
    backend().speaker = std::move(owned);

    const EffectId reel = audio().playEffect("reel.mp3", true);
    const EffectId beep = audio().playEffect("beep.mp3", true);
    ASSERT_NE(reel, 0u);
    audio().stopEffect(0); // What a sound that failed to load answers.
    audio().stopEffect(reel);
    EXPECT_THAT(speaker.playing, ElementsAre(beep));
    EXPECT_THAT(speaker.stopped, ElementsAre(reel));
    audio().stopEffect(beep);
    EXPECT_THAT(speaker.playing, IsEmpty());
}

} // namespace
} // namespace engine
