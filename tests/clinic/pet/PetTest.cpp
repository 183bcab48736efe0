/*
 * Watches the pets' faces, symptoms and sounds while their animations run. Most tests build on the
 * Pets fixture: show puts a pet on screen and remembers it, and facesFor then records which face
 * pictures that pet goes through. The order of faces tells whether an animation started, waited,
 * was held or ended. The symptom tests read the symptom nodes directly and, for what is covered,
 * count drawn pixels.
 */
#include "clinic/pet/BathPet.h"
#include "clinic/pet/DressUpPet.h"
#include "clinic/pet/NurseryPet.h"
#include "clinic/pet/SickPet.h"
#include "drive/Opener.h"
#include "engine/core/Random.h"
#include "support/Drawn.h"
#include "support/Play.h"

#include <algorithm>
#include <set>

using namespace engine;
using namespace testing;

namespace {

class Pets : public Test {
protected:
    Pets() { player.wait(1); }

    // Must come before facesFor, which reads the pet remembered here. The two steps let the new
    // pet settle on screen.
    template <class T>
    T* show(T* made) {
        showWidget(pet = made);
        player.step(2);
        return made;
    }

    /// The pictures that the face goes through, each without "body_" and ".png".
    std::vector<std::string> facesFor(double seconds) {
        std::vector<std::string> faces;
        const auto look = [&] {
            const std::string_view name = pet->piece(Pet::Piece::Face)->shownPicture();
            // Five characters are cut from the front and four from the end: "body_kx_cat_2.png"
            // has 17, and the 8 from the sixth on give "kx_cat_2". Only a repeat of the last face
            // is dropped, so a face that comes back later is listed again.
            if (const auto face = name.substr(5, name.size() - 9); faces.empty() || faces.back() != face)
                faces.emplace_back(face);
            // Never satisfied, so that waitFor keeps looking for the whole time given.
            return false;
        };
        player.waitFor(look, seconds);
        return faces;
    }

    Player player;
    Pet* pet = nullptr;
};

// A picture that is missing is logged, and that fails the test.
TEST_F(Pets, EveryExpressionOfEveryPetHasItsPictures) {
    for (const PetKind kind : kPetKinds) {
        auto* face = show(Pet::create(kind, Pet::Pose::Seated))->piece(Pet::Piece::Face);
        // Runs through the expressions by number, so Cry has to stay the last one; an expression
        // added after it would go untested.
        for (int expression = 0; expression <= static_cast<int>(Expression::Cry); ++expression) {
            face->run(expressionAction(static_cast<Expression>(expression), kind));
            EXPECT_THAT(facesFor(2.5), SizeIs(Ge(2)));
        }
    }
}

TEST_F(Pets, ASickPetAlwaysHasSomethingToTreatAndEverySpotComesUp) {
    std::set<std::pair<float, float>> spots;
    for (int seed = 0; seed < 200; ++seed) {
        rng::seed31(seed);
        const auto* sick = SickPet::create(PetKind::Cat);
        EXPECT_THAT(sick->redBumps, SizeIs(AllOf(Ge(2), Le(4))));
        EXPECT_THAT(sick->wounds, SizeIs(AllOf(Ge(2), Le(4))));
        EXPECT_THAT(sick->glassShards, SizeIs(AllOf(Ge(1), Le(2))));
        for (const auto& symptoms : {sick->redBumps, sick->wounds, sick->glassShards})
            for (const Node* symptom : symptoms)
                spots.emplace(symptom->x(), symptom->y());
    }
    // Four bumps, four wounds and two shards are the most a pet can have, and over 200 seeds they
    // must use ten different places in all.
    EXPECT_THAT(spots, SizeIs(10));
}

/// How many pixels change when the node is hidden.
int pixelCount(Player& player, Node* node) {
    return static_cast<int>(std::ranges::count(way::pixelsOf(player, node), true));
}

TEST(SickPets, MostOfEverySymptomShowsOnEveryPet) {
    Player player(withPixels());
    player.wait(1);
    for (const PetKind kind : kPetKinds) {
        SickPet* pet = nullptr;
        // Pets are made until one has the full ten symptoms, 4 + 4 + 2, so that every place is
        // checked on each kind.
        do {
            pet = SickPet::create(kind);
        } while (pet->redBumps.size() + pet->wounds.size() + pet->glassShards.size() < 10);
        showWidget(pet);
        player.step(2);
        for (const auto& symptoms : {pet->redBumps, pet->wounds, pet->glassShards}) {
            for (Node* symptom : symptoms) {
                // Counted before the symptom is raised over everything else. Of a symptom with 100
                // pixels when raised, more than 50 must have shown at its usual depth.
                const int seen = pixelCount(player, symptom);
                symptom->setZ(100);
                EXPECT_GT(seen, pixelCount(player, symptom) / 2) << petWord(kind) << " at x " << symptom->x();
            }
        }
    }
}

TEST_F(Pets, ASickPetStaysUnhappyOrInTearsUntilItIsToldOtherwise) {
    auto* sick = show(SickPet::create(PetKind::Dog));
    sick->playUnhappyAnimation();
    // Exactly three faces in 10 seconds means that the last one is held, as any return to an
    // earlier face would add an entry.
    EXPECT_THAT(facesFor(10), ElementsAre("zc_dog", "bkx_dog_1", "bkx_dog_2"));

    sick->playDakuAnimation();
    player.wait(3);
    EXPECT_THAT(facesFor(1), Each(AnyOf("dk_dk_5", "dk_dk_6")));
    EXPECT_THAT(shownStartingWith("body_dk_yl_"), SizeIs(1));

    sick->playSmileAnimation();
    EXPECT_THAT(facesFor(5), IsSupersetOf({"kx_dog_2", "zy_dog_2"}));
    EXPECT_THAT(shownStartingWith("body_dk_"), IsEmpty());
}

TEST_F(Pets, ASmileWaitsForTheEndOfAFeedAndAnInterruptionFreesTheFace) {
    auto* baby = show(NurseryPet::create(PetKind::Cat));
    int smiles = 0;
    const auto count = Callback<>::unowned([&] { ++smiles; });
    baby->startHavingMilk();
    baby->playSmileAnimation(count);
    // The smile was asked for during the feed and must not begin before finishMilk.
    EXPECT_THAT(facesFor(3), Not(Contains(StartsWith("kx"))));
    baby->finishMilk();
    EXPECT_THAT(facesFor(1.25), ElementsAre("zc_cat", "tzb_cat_1", "tzb_cat_2", "tzb_cat_3"));
    // With the 1.25 seconds above, this gives the waiting smile time to play to its end and call
    // back once.
    player.wait(2.7);
    EXPECT_EQ(smiles, 1);

    baby->startEatingFood();
    player.wait(0.5);
    // Stopped in the middle of a meal. If the face stayed taken, the smile below would wait for an
    // end that never comes and the count would stay at 1.
    baby->stopSuckleAnimation();
    baby->playSmileAnimation(count);
    player.wait(2.5);
    EXPECT_EQ(smiles, 2);
    EXPECT_THAT(facesFor(3), Contains("zy_cat_2"));
}

TEST_F(Pets, ATouchOnTheBodyAnnoysUnlessThePetIsSmiling) {
    auto* model = show(DressUpPet::create(PetKind::Lion));
    // Empties the list of sounds so far, so that the check below sees only the touch's own.
    player.takeSounds();
    model->reactToTouch({160, 170});
    EXPECT_THAT(facesFor(1.5), Contains("dj_lion_2"));
    EXPECT_THAT(player.takeSounds(), ElementsAre("sound/lion.mp3"));

    model->reactToTouch({160, 330});
    // This spot annoyed the pet above. Touched during the smile it must bring no "dj" face.
    model->reactToTouch({160, 170});
    EXPECT_TRUE(model->areHandsBusy());
    EXPECT_THAT(facesFor(2.3), AllOf(Contains("kx_lion_2"), Not(Contains(StartsWith("dj")))));
}

TEST_F(Pets, ABathPetLaughsForAsLongAsTheToolIsHeldAndNoLonger) {
    auto* bather = show(BathPet::create(PetKind::Tiger, {true, false, true}));
    EXPECT_THAT(shownStartingWith("jzj_body_tiger_7"), SizeIs(10));
    bather->showSmileAnimation();
    EXPECT_EQ(facesFor(10).back(), "kx_tiger_3");

    // A tap during a blink must not leave a laugh waiting, with nothing to end it.
    bather->updateFaceStatus();
    bather->showNormalAnimation();
    bather->showSmileAnimation();
    // Follows the start of the laugh with no step between, so the laugh is ended before the face
    // was free to show it.
    bather->updateFaceStatus();
    EXPECT_THAT(facesFor(10), AllOf(Contains("zy_tiger_2"), Not(Contains(StartsWith("kx")))));
}

} // namespace
