// The mini games' label, which its own anchor moves.
#include "engine/Stage.h"
#include "engine/TestPackage.h"
#include "minigames/frame/MiniGameImageLabelSprite.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class MiniGameLabel : public Stage {
protected:
    MiniGameLabel() {
        // Every digit is 20 wide and 30 tall except the 3, at 36, so a label's height tells which
        // character set it.
        for (int digit = 0; digit < 10; ++digit)
            package.writePicture(fmt::format("{}.png", digit), 20, digit == 3 ? 36 : 30);
    }

    TestPackage package;
};

TEST_F(MiniGameLabel, IsAsTallAsItsLastCharacterSoThatItsAnchorMovesIt) {
    auto* label = scene->addChild(MiniGameImageLabelSprite::createNumber("{}.png", 123, Align::Center));
    // Three digits of 20 make a run of 60, which centring starts at -30.
    EXPECT_THAT(childrenXs(label), ElementsAre(-30, -10, 10));
    // The width stays 0, so the centre anchor below shifts the label only down, by half of 36.
    EXPECT_EQ(label->size(), Size(0, 36));
    label->setPosition({100, 100});
    label->setAnchor(anchor::center);
    EXPECT_EQ(label->children().front()->worldBox().y, 100 - 18);

    // Aligned right, the run ends at 0, and the last character is now the 1, so the height drops
    // to 30.
    label->setTextWithSpace("321", 0, Align::Right);
    EXPECT_THAT(childrenXs(label), ElementsAre(-60, -40, -20));
    EXPECT_EQ(label->size(), Size(0, 30));
    label->setTextWithSpace("", 0, Align::Left);
    EXPECT_TRUE(label->children().empty());
    EXPECT_EQ(label->size(), Size(0, 30)) << "an empty text leaves the size as it was";

    // One digit of 20 and its space of 5 put the left edge at -25.
    label->setTextWithSpace("7", 5, Align::Right);
    EXPECT_THAT(childrenXs(label), ElementsAre(-25)) << "the space follows a single character too";
}

} // namespace
