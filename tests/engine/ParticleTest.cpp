/*
 * Checks particle systems made from property lists: how many particles are alive at a time, when a
 * system removes itself and what a bad file leads to. The fixture writes puff.plist, which another
 * list can build on.
 */
#include "Stage.h"
#include "TestPackage.h"
#include "engine/effect/ParticleSystem.h"
#include "engine/io/PropertyList.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class Particles : public Stage {
protected:
    // Ten at once and 60 a second for half a second make 40 particles, which live 1 to 1.2
    // seconds.
    Particles() {
        package.writePicture("dot.png", 4, 4);
        write("puff.plist", {{"pictures", "dot.png"},
                             {"burst", "10"},
                             {"rate", "60"},
                             {"duration", "0.5"},
                             {"life", "1 1.2"}});
    }

    void write(std::string_view file, const std::map<std::string, std::string>& entries) {
        Value list;
        for (const auto& [key, text] : entries)
            list.set(key, text);
        package.write(file, toPropertyList(list));
    }

    TestPackage package;
};

TEST_F(Particles, AreThrownForAWhileAndTheSystemGoesWithTheLast) {
    const Weak<ParticleSystem> puff = scene->addChild(ParticleSystem::create("puff.plist"));
    wait(0.9f);
    // All are thrown by 0.5 and none dies before 1.
    EXPECT_NEAR(puff->particleCount(), 40, 1);
    // At 1.4 the last ones, thrown near 0.5, are not yet 1 second old. At 1.8 they are past 0.5 +
    // 1.2 = 1.7.
    wait(0.5f);
    ASSERT_TRUE(puff);
    wait(0.4f);
    EXPECT_FALSE(puff);
}

TEST_F(Particles, AnEndlessStreamSettlesAtItsRate) {
    // Its own entries win over those of puff.plist. At 60 a second, living 0.5 each, 30 are alive,
    // and the burst is long gone.
    write("stream.plist", {{"like", "puff.plist"}, {"duration", "-1"}, {"life", "0.5"}});
    const Ref<ParticleSystem> stream = scene->addChild(ParticleSystem::create("stream.plist"));
    wait(10);
    EXPECT_NEAR(stream->particleCount(), 30, 1);
}

TEST_F(Particles, ABadFileIsNamedOnceAndShowsNothing) {
    package.write("cut.plist", "<plist><dict><key>bur");
    // Well formed, but it names no pictures.
    write("bare.plist", {{"burst", "10"}});
    LoggedErrors logged;
    for (const char* file : {"missing.plist", "cut.plist", "bare.plist"}) {
        const Weak<Node> system = scene->addChild(ParticleSystem::create(file));
        director().draw();
        step(2);
        EXPECT_FALSE(system);
        EXPECT_THAT(std::exchange(logged.lines, {}), testing::ElementsAre(testing::HasSubstr(file)));
    }
}

} // namespace
} // namespace engine
