/*
 * Plays two animations of a small rig and checks its poses, pictures, events and mixing as time
 * passes. The fixture writes the pictures and pet.json into a package of its own; tests add rigs
 * to the stage's running scene and step the director. Listeners append words to the stage's one
 * list of events, which shows their order.
 */
#include "engine/effect/Rig.h"
#include "Stage.h"
#include "TestPackage.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kPet = R"({
  "size": [100, 200], "folder": "{pet}_", "with": {"pet": "cat"}, // A comment.
  "bones": [
    {"name": "body", "picture": "body.png", "at": [0, -50]},
    {"name": "face", "parent": "body", "picture": "face.png", "at": [0, 40], "opacity": 0.5},
    {"name": "prop", "hidden": true},
    {"name": "heart", "parent": "prop", "picture": "/heart.png"},
  ],
  "animations": {
    "lean": {"length": 1, "events": [[0, "start"], [0.5, "half"]], "bones": {
      "body": {"turn": [[0, 0], [1, 90, "linear"]], "move": [[0.5, 0, 0], [1, 20, 0]]},
      "face": {"every": 0.5, "picture": [[0.25, ""]]}}},
    "love": {"like": "lean", "loop": true, "show": ["prop"], "with": {"pet": "dog"},
             "bones": {"body": {"turn": 0}}}
  }
})";

class Rigs : public Stage {
protected:
    Rigs() {
        for (const char* name : {"cat_body.png", "cat_face.png", "dog_body.png", "dog_face.png", "heart.png"})
            package.writePicture(name, 10, 10);
        package.write("pet.json", kPet);
    }

    Rig* add(std::string_view file = "pet.json", float scale = 1) {
        return scene->addChild(Rig::create(file, scale));
    }
    static Node* pictureOf(const Rig* rig, std::string_view bone) {
        return rig->bone(bone)->children().front();
    }
    RigListeners listeners() {
        return {note("complete"), note("end"),
                Callback<std::string_view>::unowned(
                    [this](std::string_view name) { events.emplace_back(name); })};
    }

    TestPackage package;
};

TEST_F(Rigs, BonesHangOnTheirParentsAndHoldTheLastPose) {
    Rig* rig = add("pet.json", 0.5f);
    EXPECT_EQ(rig->size(), Size(50, 100));
    // The file's offsets are scaled by 0.5 as well: the body's -50 becomes -25 and the face's 40
    // becomes 20, which puts the face at -25 + 20 = -5.
    EXPECT_EQ(rig->bonePosition("body"), Point(0, -25));
    EXPECT_EQ(rig->bone("face")->worldPosition(), Point(0, -5));

    rig->play("lean");
    wait(0.25f);
    EXPECT_FLOAT_EQ(rig->bone("body")->rotation(), 22.5f);
    EXPECT_EQ(pictureOf(rig, "face")->shownPicture(), "");
    // The face's track repeats every 0.5 seconds. At 0.55 it is 0.05 into its second pass, before
    // the key at 0.25 that empties the picture, so the face is back.
    wait(0.3f);
    EXPECT_EQ(pictureOf(rig, "face")->shownPicture(), "cat_face.png");
    wait(2);
    // The last pose has the body moved by 20 and turned by 90. At half scale the body is at (10,
    // -25), and the face's offset of (0, 20) has turned into (20, 0).
    EXPECT_LT(distance(rig->bone("face")->worldPosition(), {30, -25}), 1e-3f);

    rig->setOpacity(100);
    EXPECT_EQ(pictureOf(rig, "face")->opacity(), 50);
}

TEST_F(Rigs, ListenersHearEachPassAndAreDroppedByTheNextPlay) {
    Rig* rig = add();
    rig->play("lean", Rig::Loop::AsInFile, listeners());
    step(59);
    EXPECT_THAT(takeEvents(), ElementsAre("start", "half"));
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("complete", "end"));
    wait(2);
    EXPECT_THAT(events, IsEmpty());

    rig->play("love", Rig::Loop::AsInFile, listeners());
    // Two passes of one second each. A looping animation completes each time but does not end, and
    // this one takes its events from "lean".
    wait(2);
    EXPECT_THAT(takeEvents(), ElementsAre("start", "half", "complete", "start", "half", "complete"));
    rig->play("love");
    wait(2);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Rigs, AnAnimationStartedOnCompletionIsMixedIn) {
    Rig* rig = add();
    rig->setMix("lean", "love", 0.2f);
    // Completion comes at 1 second and starts a mix of 0.2 seconds. At 1.1 the turn is halfway
    // from 90 to 0, so 45, and at 1.2 only the new pose is left.
    rig->play("lean", Rig::Loop::Once, {.complete = {rig, [rig] { rig->play("love"); }}});
    wait(1.1f);
    EXPECT_EQ(rig->animation(), "love");
    EXPECT_NEAR(rig->bone("body")->rotation(), 45, 0.01f);
    wait(0.1f);
    EXPECT_NEAR(rig->bone("body")->rotation(), 0, 0.01f);
}

TEST_F(Rigs, FamiliesShareOneFile) {
    package.write("dog.json", R"({"like": "pet.json", "with": {"pet": "dog"}})");
    EXPECT_EQ(pictureOf(add("dog.json"), "body")->shownPicture(), "dog_body.png");

    Rig* rig = add();
    EXPECT_FALSE(rig->bone("heart")->isShown());
    rig->play("love");
    EXPECT_TRUE(rig->bone("heart")->isShown());
    // The slash before the name in the file keeps the folder's prefix off, so both animals share
    // this picture.
    EXPECT_EQ(pictureOf(rig, "heart")->shownPicture(), "heart.png");
    EXPECT_EQ(pictureOf(rig, "body")->shownPicture(), "dog_body.png");
}

TEST_F(Rigs, ADamagedFileIsNamedOnceAndWhoeverWaitsForTheEndGoesOn) {
    const auto moving = [](std::string_view motion) {
        return fmt::format(R"({{"bones": [{{"name": "a"}}], "animations": {{"x": {{"bones": {}}}}}}})",
                           motion);
    };
    const std::string damaged[] = {
        "",
        "[]",
        std::string(kPet.substr(0, 200)),
        R"({"like": "gone.json"})",
        R"({"size": []})",
        R"({"bones": [{"name": "a", "parent": "a"}]})",
        moving(R"({"b": {}})"),
        moving(R"({"a": {"trun": 1}})"),
        moving(R"({"a": {"turn": [[0, "in"]]}})"),
        moving(R"({"a": {"turn": [[1, 0], [0, 1]]}})"),
        moving(R"({"a": {"turn": [[0, 1, "wobbly"]]}})"),
    };
    LoggedErrors logged;
    for (const auto& content : damaged) {
        SCOPED_TRACE(content);
        package.write("bad.json", content);
        // The listeners must hear the end even though the rig cannot be played and was asked to
        // loop forever, or whoever waits for it would be stuck.
        add("bad.json")->play("x", Rig::Loop::Forever, listeners());
        step(3);
        director().draw();
        EXPECT_THAT(std::exchange(logged.lines, {}), ElementsAre(HasSubstr("bad.json")));
        EXPECT_THAT(takeEvents(), ElementsAre("complete", "end"));
    }
}

} // namespace
} // namespace engine
