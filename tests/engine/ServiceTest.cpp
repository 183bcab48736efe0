#include "engine/core/Service.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> ended;

struct Clock {
    ~Clock() { ended.push_back("clock"); }
    int ticks = 0;
};

/// Made after the clock, which it uses.
struct Alarm {
    Alarm() { ++service<Clock>().ticks; }
    ~Alarm() { ended.push_back("alarm"); }
};

/// Made by the late alarm's end, and so ended next.
struct Bell {
    ~Bell() { ended.push_back("bell"); }
};

struct LateAlarm : Alarm {
    ~LateAlarm() { service<Bell>(); }
};

TEST(Services, EndTheLastMadeFirstAndComeBackFresh) {
    ended.clear();
    service<Alarm>();
    service<LateAlarm>();
    EXPECT_EQ(service<Clock>().ticks, 2);
    director().runScene(make<Scene>());
    director().step();

    endGame();
    EXPECT_THAT(ended, ElementsAre("alarm", "bell", "alarm", "clock"));
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_EQ(service<Clock>().ticks, 0);
}

} // namespace
} // namespace engine
