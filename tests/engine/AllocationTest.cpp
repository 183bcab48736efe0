#include "Stage.h"
#include "engine/action/Actions.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Sprite.h"

#include <atomic>
#include <cstdlib>

// The sanitizer has an allocator of its own, which must stay in place.
#ifndef __SANITIZE_ADDRESS__

namespace {
std::atomic<std::size_t> allocations;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}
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
        sprite->run(forever(sequence(wobble, call(sprite, [] {}))));
        sprite->scheduleUpdate();
    }
    scene->takeTouches(0, TouchMode::AllTouches);
    touch(TouchPhase::Began, {5, 5});
    director().draw();

    const std::size_t allocatedBefore = allocations;
    const std::size_t batchesBefore = canvas().batchCount();
    for (int frame = 0; frame < 60; ++frame) {
        touch(TouchPhase::Moved, {frame, 5});
        director().draw();
    }
    EXPECT_EQ(allocations - allocatedBefore, 0u);
    EXPECT_EQ(canvas().batchCount() - batchesBefore, 60u);
}

} // namespace
} // namespace engine

#endif
