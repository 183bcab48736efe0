/*
 * Counts the calls of the global operator new and checks that drawing frames makes none once a
 * scene has settled. Each test builds its scene, draws before it starts to count, and then
 * compares the counter across further frames. The first test also checks that sprites of one
 * picture are drawn together.
 */
#include "Stage.h"
#include "TestPackage.h"
#include "engine/action/Actions.h"
#include "engine/effect/ClippingNode.h"
#include "engine/effect/ParticleSystem.h"
#include "engine/effect/Rig.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/ScrollView.h"

#include <atomic>
#include <cstdlib>

// The sanitizer has an allocator of its own, which must stay in place.
#ifndef __SANITIZE_ADDRESS__

namespace {
// Atomic because other threads may allocate too. It needs no code to run at startup, so
// allocations made by the constructors of other globals are counted correctly.
std::atomic<std::size_t> allocations;
}

// Replaces the operator for the whole program, and the standard array form comes through here as
// well. It counts calls, not bytes, and frees are not subtracted, so a block that is released
// within the same frame still shows.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}
// Memory from the operator above comes from malloc, so both forms of delete must give it to free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace engine {
namespace {

using Frames = Stage;

TEST_F(Frames, AllocateNothingAndBatchSpritesOfOnePicture) {
    const auto picture = Picture::of(Texture::fromImage(Image::filled(8, 8, colors::white)));
    for (int i = 0; i < 100; ++i) {
        auto* sprite = scene->addChild(Sprite::create(picture));
        const auto wobble = together(eased(ease::backOut, rotateBy(0.2f, 30)), moveTo(0.1f, {i, i}));
        // Going round forever with a callback puts the restart of a sequence and the call under
        // the count, not just the motion.
        sprite->run(forever(sequence(wobble, call(sprite, [] {}))));
        sprite->scheduleUpdate();
    }
    scene->takeTouches(0, TouchMode::AllTouches);
    touch(TouchPhase::Began, {5, 5});
    // What the first frame and the first touch allocate stays out of the count.
    director().draw();

    const std::size_t allocatedBefore = allocations;
    const std::size_t batchesBefore = canvas().batchCount();
    for (int frame = 0; frame < 60; ++frame) {
        touch(TouchPhase::Moved, {frame, 5});
        director().draw();
    }
    EXPECT_EQ(allocations - allocatedBefore, 0u);
    // One batch a frame for all 100 sprites.
    EXPECT_EQ(canvas().batchCount() - batchesBefore, 60u);
}

TEST_F(Frames, AllocateNothingForEffectsAndScrolling) {
    // The long name has 30 characters, more than the usual standard libraries keep inside a
    // string, so copying it while the rig changes pictures would allocate and be noticed. A copy
    // of "dot.png" could go unseen.
    TestPackage package;
    package.writePicture("a picture with a long name.png", 40, 40);
    package.writePicture("dot.png", 40, 40);
    package.write("rig.json", R"({"bones": [{"name": "a", "picture": "dot.png"}], "animations": {"x": {
        "length": 0.2, "loop": true, "bones": {"a": {"picture": [[0.1, "a picture with a long name.png"]]}}}}})");
    package.write("rain.plist", "<plist><dict><key>pictures</key><string>dot.png</string>"
                                "<key>burst</key><real>99</real><key>rate</key><real>50</real>"
                                "<key>duration</key><real>-1</real></dict></plist>");
    Node* content = scene->addChild(ScrollView::create(windowSize()))->content();
    content->addChild(ControlButton::create("dot.png"))->setSize({100, 100});
    content->addChild(ParticleSystem::create("rain.plist"));
    content->addChild(ClippingNode::create(Sprite::create("dot.png")))
        ->addChild(Rig::create("rig.json"))
        ->play("x");

    const auto dragFor = [](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            touch(TouchPhase::Moved, {5, frame});
            director().draw();
        }
    };
    touch(TouchPhase::Began, {5, 5});
    // Lets the scene settle before the count. The second drag starts again from 0 and goes on to
    // 119, past the 59 reached here, so it also scrolls to places not yet seen.
    dragFor(60);
    const std::size_t allocatedBefore = allocations;
    dragFor(120);
    EXPECT_EQ(allocations - allocatedBefore, 0u);
}

} // namespace
} // namespace engine

#endif
