// The ad banner in the play rooms.
#include "state/GameService.h"
#include "support/Play.h"

using namespace engine;

namespace {

struct Room {
    std::string_view scene;
    bool askedForTheOtherKind;
    int kind;
};
void PrintTo(const Room& room, std::ostream* out) {
    *out << room.scene << (room.askedForTheOtherKind ? " asked for kind 1" : "");
}

class Banner : public testing::TestWithParam<Room> {};

/// Each room, and the hall before it, shows the banner as it opens; the second grooming room shows the kind
/// that the way there asked for, once.
TEST_P(Banner, ShowsAsTheRoomOpens) {
    const auto [scene, asked, kind] = GetParam();
    Player player;
    player.step();
    player.host().takeCalls();
    GameService::instance()->setWillShowMoPub(asked);
    player.open(scene);
    std::vector<std::vector<JavaValue>> banners;
    for (const HostCall& call : player.host().takeCalls())
        if (call.method == "showAD")
            banners.push_back(call.arguments);
    ASSERT_FALSE(banners.empty());
    EXPECT_EQ(banners.back(), (std::vector<JavaValue>{true, true, kind}));
    if (scene == "SpaSecScene") {
        EXPECT_FALSE(GameService::instance()->getWillShowMoPub());
    }
}
INSTANTIATE_TEST_SUITE_P(Rooms, Banner,
                         testing::Values(Room{"DoctorFirScene", false, 1}, Room{"DoctorSecScene", false, 1},
                                         Room{"DoctorThirScene", false, 1}, Room{"SpaceFirScene", false, 1},
                                         Room{"SpaSecScene", false, 0}, Room{"SpaSecScene", true, 1},
                                         Room{"VQ_BabyCare", false, 1}, Room{"VQ_DressUp", false, 1},
                                         Room{"VQ_HallScene", false, 0}));

} // namespace
